/*
 * Forwards each accessor to ObjectConfig::Require, so a missing or wrongly typed configuration
 * throws instead of coming back as null.
 */
#include "game/core/config/ConfigHandler.h"

#include "game/core/config/ApplicationConfig.h"
#include "game/core/config/GameConfig.h"

namespace game {

ApplicationConfig& ConfigHandler::App() { return ObjectConfig::Require<ApplicationConfig>(); }

GameConfig& ConfigHandler::Game() { return ObjectConfig::Require<GameConfig>(); }

}  // namespace game
