#pragma once

#include "game/core/triggers/ColliderTriggerTrigger.h"

namespace game {

/// Fires each physics step for each collider that touches its trigger collider.
class ColliderTriggerStayTrigger final : public ColliderTriggerTrigger {
 public:
  void OnTriggerStay(engine::Collider& other) override { Process(other); }
};

}  // namespace game
