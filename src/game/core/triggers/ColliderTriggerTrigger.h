#pragma once

#include "engine/physics/ContactReceiver.h"
#include "game/core/triggers/PhysicalTrigger.h"

namespace game {

/// A physical trigger on trigger contacts of the collider on its own object;
/// Enable and Disable switch that collider.
class ColliderTriggerTrigger : public PhysicalTrigger, public engine::ContactReceiver {
 public:
  ~ColliderTriggerTrigger() override = 0;

  void Enable() override;
  void Disable() override;

 protected:
  /// The collider of this object, found at first use and made a trigger.
  engine::Collider& OwnCollider();

 private:
  engine::Collider* _collider = nullptr;
};

}  // namespace game
