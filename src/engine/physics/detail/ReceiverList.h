#pragma once

#include <vector>

namespace engine {

class Collider;
class Component;
class ContactReceiver;
class GameObject;
struct Collision;

enum class ContactEvent { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// The contact receivers among one object's components. The casts run only
/// when the object's components changed, told by their instance ids, so a
/// contact on a steady object costs no search.
class ReceiverList {
 public:
  /// Calls the hook of `event` on every receiver of `object` that hears it
  /// (see ContactReceiver), each
  /// guarded so that one failing receiver does not stop the others.
  /// `collision` is for collision events, null for trigger events.
  void Deliver(const GameObject& object, ContactEvent event, Collider& other, const Collision* collision);

 private:
  struct Entry {
    Component* component;
    ContactReceiver* receiver;
  };

  void Refresh(const GameObject& object);

  unsigned long long _componentsStamp = 0;
  std::vector<Entry> _entries;
};

}  // namespace engine
