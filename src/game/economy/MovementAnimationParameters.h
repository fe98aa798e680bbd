#pragma once

#include "engine/content/Fields.h"

namespace game {

/// How a pick-up flies to the counter: each frame it covers (target − position) × Distance ×
/// Speed × frame time, and it has arrived once its x is within StopDistance of the target's.
struct MovementAnimationParameters {
  static void DeclareFields(engine::FieldList<MovementAnimationParameters>& fields);

  float Speed = 0.5f;
  /// Also how far in front of the game camera the target point lies.
  float Distance = 10.0f;
  float StopDistance = 0.5f;
};

}  // namespace game
