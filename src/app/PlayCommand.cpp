#include "app/PlayCommand.h"

#include <cstdlib>
#include <iostream>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "app/demo/DemoBot.h"
#include "engine/audio/Audio.h"
#include "engine/content/FileSceneSource.h"
#include "engine/core/Random.h"
#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runner/RunWindowed.h"
#include "engine/scene/World.h"
#include "game/core/config/App.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"

namespace app {
namespace {

bool DisplayUsable() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

void LoadScene(engine::World& world, const std::string& scene) {
  world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
  world.LoadScene(scene);
}

}  // namespace

PlayCommand::PlayCommand(CLI::App& program) {
  program.add_option("--scene", _scene, "The scene to play (default: the game; Demo and UiDemo are the engine demos)");
  program.add_flag("--headless", _headless, "No window: the bot plays and the results are printed");
  program.add_option("--frames", _frames, "Frames to play (headless default 900; windowed: until closed)");
  program.add_option("--seed", _seed, "Seed of the game's random source")->capture_default_str();
  program.add_option("--save", _save, "The save file to use instead of the one in the data directory");
  program.add_option("--screenshot", _screenshot, "Render offscreen and write this frame as a PNG");
  program.add_option("--screenshot-frame", _screenshotFrame, "The frame --screenshot writes")->capture_default_str();
}

std::string PlayCommand::Scene() const {
  return _scene.empty() ? game::ConfigHandler::Game().SceneNames().Game : _scene;
}

int PlayCommand::Run() const {
  engine::GameRandom().Seed(_seed);
  if (!_save.empty()) engine::OpenPlatformStore(_save);
  if (!_screenshot.empty()) return RunScreenshot();
  if (_headless || !DisplayUsable()) return RunHeadless();
  return RunWindowed();
}

int PlayCommand::RunWindowed() const {
  engine::SystemClock clock;
  engine::World world(clock);
  world.Service<engine::Audio>().OpenDevice();
  try {
    game::App::Init(world);
  } catch (const std::runtime_error& e) {
    spdlog::warn("{}; keeping the default frame rate", e.what());
  }
  LoadScene(world, Scene());
  engine::RunOptions options;
  options.window.title = "Squad Escort";
  options.maxFrames = _frames;
  try {
    engine::RunWindowed(world, options);
  } catch (const std::runtime_error& e) {
    spdlog::warn("No window ({}); playing headless instead", e.what());
    return RunHeadless();
  }
  return 0;
}

int PlayCommand::RunHeadless() const {
  std::cout << RunDemoHeadless(Scene(), _frames > 0 ? _frames : kDefaultHeadlessFrames).dump() << std::endl;
  return 0;
}

int PlayCommand::RunScreenshot() const {
  engine::ManualClock clock;
  engine::World world(clock);
  engine::ScriptedInputSource bot;
  world.Service<engine::Input>().SetSource(&bot);
  const std::string scene = Scene();
  LoadScene(world, scene);
  engine::RunOptions options;
  options.offscreen = true;
  options.windowInput = false;
  options.maxFrames = _screenshotFrame;
  options.screenshotFrame = _screenshotFrame;
  options.screenshotPath = _screenshot;
  options.beforeFrame = [&](long long) {
    PlayDemoBot(scene, world, bot);
    clock.Advance(kHeadlessFrame);
  };
  engine::RunWindowed(world, options);
  std::cout << "wrote " << _screenshot << std::endl;
  return 0;
}

}  // namespace app
