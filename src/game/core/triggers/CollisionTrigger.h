#pragma once

#include "engine/physics/ContactReceiver.h"
#include "game/core/triggers/PhysicalTrigger.h"

namespace game {

/// A physical trigger on collisions of its object, heard while the component
/// is enabled; Enable and Disable switch the component.
class CollisionTrigger : public PhysicalTrigger, public engine::ContactReceiver {
 public:
  ~CollisionTrigger() override = 0;

  void Enable() override { SetEnabled(true); }
  void Disable() override { SetEnabled(false); }
};

}  // namespace game
