#pragma once

#include "engine/physics/Collision.h"
#include "game/core/triggers/CollisionTrigger.h"

namespace game {

/// Fires each physics step while a collision lasts, with the other collider.
class CollisionStayTrigger final : public CollisionTrigger {
 public:
  void OnCollisionStay(const engine::Collision& collision) override { Process(collision.collider); }
};

}  // namespace game
