#pragma once

#include <glm/vec2.hpp>

#include "engine/content/Color.h"
#include "game/ui/counters/CounterViewBase.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine

namespace game {

/// Pops each value up as a short-lived falling text near a spawn point.
class FallingCounter final : public CounterViewBase {
 public:
  struct SpawnParameters {
    /// Closed intervals (min, max) of the random offset from the spawn point.
    struct Ranges {
      glm::vec2 x{-1.5f, 1.5f};
      glm::vec2 y{0.0f, 0.5f};
      glm::vec2 z{-1.5f, 1.5f};
      static void DeclareFields(engine::FieldList<Ranges>& fields);
    };

    /// A template whose root carries a FallingText.
    engine::Handle<const engine::Template> prefab;
    engine::Handle<engine::GameObject> spawnPoint;
    Ranges ranges;
    static void DeclareFields(engine::FieldList<SpawnParameters>& fields);
  };

  struct OptionalSettings {
    engine::Color color{1, 1, 1, 1};
    static void DeclareFields(engine::FieldList<OptionalSettings>& fields);
  };

  static void DeclareFields(engine::FieldList<FallingCounter>& fields);

  /// Spawns a copy of the template at a random offset from the spawn point, showing
  /// PrepareValue(value), fading out and destroyed after `_duration` seconds.
  void UpdateValue(int value) override;

 private:
  float _duration = 0.7f;
  SpawnParameters _spawn;
  OptionalSettings _optional;
};

}  // namespace game
