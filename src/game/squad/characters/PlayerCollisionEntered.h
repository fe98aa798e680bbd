#pragma once

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"

namespace game {

/// For level objects that react when the squad touches them: fires PlayerEntered when a
/// squad member's collider enters this object's trigger. Free and dead characters, and
/// anything else, are ignored.
class PlayerCollisionEntered final : public engine::Component, public engine::ContactReceiver {
 public:
  static void DeclareFields(engine::FieldList<PlayerCollisionEntered>& fields);

  engine::CallbackList PlayerEntered;

  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
