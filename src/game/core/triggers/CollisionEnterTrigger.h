#pragma once

#include "engine/physics/Collision.h"
#include "game/core/triggers/CollisionTrigger.h"

namespace game {

/// Fires when a collision begins, with the other collider.
class CollisionEnterTrigger final : public CollisionTrigger {
 public:
  void OnCollisionEnter(const engine::Collision& collision) override { Process(collision.collider); }
};

}  // namespace game
