#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/core/config/ControlType.h"

// The parts of GameConfig.

namespace game {

struct SceneNames {
  std::string Loader;  // the boot scene
  std::string Game;    // the scene loaded after boot
  static void DeclareFields(engine::FieldList<SceneNames>& fields);
};

/// Seconds between the end of a level and its popup.
struct GameLoopDelaysPreferences {
  float AfterWin = 3;
  float AfterLose = 3;
  static void DeclareFields(engine::FieldList<GameLoopDelaysPreferences>& fields);
};

struct PlayerParameters {
  bool godMode = false;  // toggled by the debug window; no gameplay rule reads it
  static void DeclareFields(engine::FieldList<PlayerParameters>& fields);
};

struct ControlParameters {
  float sensetivity = 1;  // multiplies every input provider's raw input
  ControlType type = ControlType::Taps;
  static void DeclareFields(engine::FieldList<ControlParameters>& fields);
};

/// Bounds, in seconds, of the emoji module's random time.
struct EmojyParameters {
  float minTime = 0.3f;
  float maxTime = 2;
  static void DeclareFields(engine::FieldList<EmojyParameters>& fields);
};

}  // namespace game
