#pragma once

namespace game {

class ApplicationConfig;
class GameConfig;
class PopupsConfig;
class SoundConfig;

/// Named accessors for the common configurations; each fails as
/// ObjectConfig::Require does. Sounds and Popups are defined next to their
/// classes, so that core names them without depending on audio or ui.
class ConfigHandler {
 public:
  ConfigHandler() = delete;

  static ApplicationConfig& App();
  static GameConfig& Game();
  static SoundConfig& Sounds();
  static PopupsConfig& Popups();
};

}  // namespace game
