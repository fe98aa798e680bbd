#pragma once

#include "game/core/triggers/ColliderTriggerTrigger.h"

namespace game {

/// Fires for each collider that stops touching its trigger collider.
class ColliderTriggerExitTrigger final : public ColliderTriggerTrigger {
 public:
  void OnTriggerExit(engine::Collider& other) override { Process(other); }
};

}  // namespace game
