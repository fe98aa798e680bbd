#pragma once

#include "engine/physics/Collision.h"
#include "game/core/triggers/CollisionTrigger.h"

namespace game {

/// Fires when a collision ends, with the other collider.
class CollisionExitTrigger final : public CollisionTrigger {
 public:
  void OnCollisionExit(const engine::Collision& collision) override { Process(collision.collider); }
};

}  // namespace game
