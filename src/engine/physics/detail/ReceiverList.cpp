/*
 * Calls the hook that matches a contact event on the receivers among an object's components.
 * Deliver rebuilds its cached entries when the object's component stamp differs from the stored
 * one, then takes each entry through Hears, the audience and the guarded call. Only the stamp is
 * compared, not the object, and the entries are raw pointers that own nothing.
 */
#include "engine/physics/detail/ReceiverList.h"

#include "engine/core/Guarded.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

const char* HookName(ContactEvent event) {
  switch (event) {
    case ContactEvent::TriggerEnter:
      return "OnTriggerEnter";
    case ContactEvent::TriggerStay:
      return "OnTriggerStay";
    case ContactEvent::TriggerExit:
      return "OnTriggerExit";
    case ContactEvent::CollisionEnter:
      return "OnCollisionEnter";
    case ContactEvent::CollisionStay:
      return "OnCollisionStay";
    case ContactEvent::CollisionExit:
      return "OnCollisionExit";
  }
  return "contact";
}

void Call(ContactReceiver& receiver, ContactEvent event, Collider& other, const Collision* collision) {
  switch (event) {
    case ContactEvent::TriggerEnter:
      receiver.OnTriggerEnter(other);
      break;
    case ContactEvent::TriggerStay:
      receiver.OnTriggerStay(other);
      break;
    case ContactEvent::TriggerExit:
      receiver.OnTriggerExit(other);
      break;
    case ContactEvent::CollisionEnter:
      receiver.OnCollisionEnter(*collision);
      break;
    case ContactEvent::CollisionStay:
      receiver.OnCollisionStay(*collision);
      break;
    case ContactEvent::CollisionExit:
      receiver.OnCollisionExit(*collision);
      break;
  }
}

bool Hears(const Component& component, const ContactReceiver& receiver) {
  if (component.IsActiveAndEnabled()) return true;
  // A disabled receiver can opt in to contacts, but its component must still be awake and its
  // object active.
  return receiver.HearsContactsWhileDisabled() && component.IsAwake() && component.gameObject().ActiveInHierarchy();
}

}  // namespace

void ReceiverList::Deliver(const GameObject& object, ContactEvent event, Collider& other, const Collision* collision,
                           ContactAudience& audience) {
  if (object.ComponentsStamp() != _componentsStamp) Refresh(object);
  // By index and by copy: a receiver may add components, which refreshes this list.
  for (std::size_t i = 0; i < _entries.size(); ++i) {
    Entry entry = _entries[i];
    // Hears is asked first because Admit may note the receiver as having heard an enter; noting a
    // disabled one would let it get stays and an exit without that enter.
    if (!Hears(*entry.component, *entry.receiver) || !audience.Admit(entry.component->InstanceId())) continue;
    Guarded(entry.component, HookName(event), [&] { Call(*entry.receiver, event, other, collision); });
  }
}

void ReceiverList::Refresh(const GameObject& object) {
  _componentsStamp = object.ComponentsStamp();
  _entries.clear();
  for (const auto& component : object.Components()) {
    // The cast goes sideways from Component to the receiver interface, so both pointers are kept:
    // one for state and id, the other for the hook.
    if (auto* receiver = dynamic_cast<ContactReceiver*>(component.get())) {
      _entries.push_back({component.get(), receiver});
    }
  }
}

}  // namespace engine
