#pragma once

#include <vector>

namespace engine {

class Collider;
class Component;
class ContactReceiver;
class GameObject;
struct Collision;

enum class ContactEvent { TriggerEnter, TriggerStay, TriggerExit, CollisionEnter, CollisionStay, CollisionExit };

/// Decides, just before each call, whether an enabled receiver hears an
/// event; it is asked again for every receiver, since a hook may end the
/// contact or change what the others should hear.
class ContactAudience {
 public:
  virtual bool Admit(int receiverId) = 0;

 protected:
  ~ContactAudience() = default;
};

/// The contact receivers among one object's components. The casts run only
/// when the object's components changed, told by their instance ids, so a
/// contact on a steady object costs no search.
class ReceiverList {
 public:
  /// Calls the hook of `event` on every receiver of `object` that hears it
  /// (see ContactReceiver) and that `audience` admits, each guarded so that one
  /// failing receiver does not stop the others. `collision` is for collision
  /// events, null for trigger events.
  void Deliver(const GameObject& object, ContactEvent event, Collider& other, const Collision* collision,
               ContactAudience& audience);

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
