#pragma once

#include "game/core/triggers/ColliderTriggerTrigger.h"

namespace game {

/// Fires for each collider that starts touching its trigger collider, which it makes a trigger on creation.
class ColliderTriggerEnterTrigger final : public ColliderTriggerTrigger {
 public:
  void OnTriggerEnter(engine::Collider& other) override { Process(other); }

 protected:
  void Awake() override { OwnCollider(); }
};

}  // namespace game
