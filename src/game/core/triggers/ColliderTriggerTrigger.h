#pragma once

#include "engine/physics/ContactReceiver.h"
#include "game/core/triggers/PhysicalTrigger.h"

namespace game {

/// A physical trigger on trigger contacts of the collider on its own object;
/// Enable and Disable switch that collider, which is what gates it: it hears
/// contacts whether or not the component itself is enabled.
class ColliderTriggerTrigger : public PhysicalTrigger, public engine::ContactReceiver {
 public:
  ~ColliderTriggerTrigger() override = 0;

  bool HearsContactsWhileDisabled() const override { return true; }

  void Enable() override;
  void Disable() override;

 protected:
  /// The collider of this object, found at first use and made a trigger.
  engine::Collider& OwnCollider();

 private:
  engine::Collider* _collider = nullptr;
};

}  // namespace game
