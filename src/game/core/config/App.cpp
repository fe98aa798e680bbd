/*
 * Gives access to the application config and applies its frame rate.
 */
#include "game/core/config/App.h"

#include "engine/platform/Application.h"
#include "game/core/config/ApplicationConfig.h"
#include "game/core/config/ConfigHandler.h"

namespace game {

ApplicationConfig& App::Config() { return ConfigHandler::App(); }

// Reads the config through ConfigHandler, so that must be able to supply it by now.
void App::Init(engine::World& world) { SetTargetFrameRate(world, Config().TargetFrameRate()); }

void App::SetTargetFrameRate(engine::World& world, int framesPerSecond) {
  world.Service<engine::Application>().SetTargetFrameRate(framesPerSecond);
}

}  // namespace game
