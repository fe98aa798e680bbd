#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <glm/vec3.hpp>

#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/core/config/ConfigFixture.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"

namespace gametest {

// A world stepped in frames of exactly one physics step, with a game logic whose level is
// started from the bus, and objects copied from templates written for the test.
struct MoverStage : ConfigFixture {
  engine::ManualClock clock;
  engine::World world{clock};

  MoverStage() {
    engine::GameObject& flow = world.ActiveScene().CreateObject("flow");
    flow.AddComponent<game::GameStateHandler>();
    // Its first frame would restart a whole level; the movers only ask whether one is played.
    flow.AddComponent<game::GameLogic>().SetEnabled(false);
  }

  static void PlayLevel() { game::EventManager::Invoke(game::GameStatesEM::StartGame); }

  // A template of one root object `json` (its "name", "position", "components"...).
  const engine::Template& Prefab(const std::string& json) {
    const std::string path = "Prefabs/T" + std::to_string(++_spawned);
    std::filesystem::create_directories(assets / "Prefabs");
    std::ofstream(assets / (path + ".json")) << R"({"template": )" + json + "}";
    return dynamic_cast<const engine::Template&>(Store().Load(path));
  }
  // A copy of Prefab(json).
  engine::GameObject& Spawn(const std::string& json) {
    return engine::Instantiate(Prefab(json), world.ActiveScene(), {.keepName = true});
  }

  float Step() const { return static_cast<float>(world.time().FixedDeltaTime()); }

  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      clock.Advance(Step());
      world.Tick();
    }
  }
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / Step() + 0.5)); }

 private:
  int _spawned = 0;
};

// The kinematic body every mover drives.
inline constexpr const char* kBody = R"({"class": "Rigidbody", "fields": {"isKinematic": true, "useGravity": false}})";

}  // namespace gametest
