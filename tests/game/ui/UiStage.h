#pragma once

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/config/ConfigFixture.h"

namespace gametest {

// A headless world at 60 frames a second whose templates and configurations come from a fresh
// assets folder.
struct UiStage : ConfigFixture {
  static constexpr double kFrame = 1.0 / 60.0;

  engine::ManualClock clock;
  engine::World world{clock};

  // Writes `json` as the file for an asset path ("Popups/First" -> Popups/First.json).
  void Write(const std::string& path, const std::string& json) const;
  // A copy of the template at `path` as a root of the active scene.
  engine::GameObject& Spawn(const std::string& path);
  // Writes a template of one root object `json` (its "name", "components"...) and copies it.
  engine::GameObject& Spawn(const std::string& path, const std::string& json);
  void Step(int frames = 1);
  void StepSeconds(double seconds);
};

}  // namespace gametest
