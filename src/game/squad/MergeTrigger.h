#pragma once

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"

namespace game {

/// A merge gate: the first time a squad's leader (its member at index 0) touches the gate's
/// trigger, that squad is merged once and StartMerge fires. Nobody else sets it off, and a
/// spent gate stays spent.
class MergeTrigger final : public engine::Component, public engine::ContactReceiver {
 public:
  struct Callbacks {
    engine::CallbackList StartMerge;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  static void DeclareFields(engine::FieldList<MergeTrigger>& fields);

  bool IsMerged() const { return _isMerged; }
  Callbacks& Events() { return _events; }

  void OnTriggerEnter(engine::Collider& other) override { TryMerge(other); }
  // A member that becomes the leader while inside the gate sets it off too.
  void OnTriggerStay(engine::Collider& other) override { TryMerge(other); }

 private:
  void TryMerge(engine::Collider& other);

  Callbacks _events;
  bool _isMerged = false;
};

}  // namespace game
