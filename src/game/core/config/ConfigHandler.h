#pragma once

namespace game {

class ApplicationConfig;
class GameConfig;

/// Named accessors for the common configurations; each fails as
/// ObjectConfig::Require does.
class ConfigHandler {
 public:
  ConfigHandler() = delete;

  static ApplicationConfig& App();
  static GameConfig& Game();
};

}  // namespace game
