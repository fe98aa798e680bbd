#pragma once

namespace engine {

class Collider;
struct Collision;

/// Contact notifications, for components that also derive from this class.
///
/// A receiver hears the contacts of the colliders on its own object and of
/// the colliders attached to a Rigidbody on its object, while it is enabled
/// on an active object, after each physics step:
///   Enter  on the first step the two colliders touch,
///   Stay   on every later step while they still touch,
///   Exit   on the first step they no longer touch, when one of them stops
///          being a trigger or becomes one, or at once when the other
///          collider is disabled, destroyed or its object deactivated. A
///          collider that goes away tells its own object nothing more.
/// Each receiver hears the stays and the exit of a contact only if it heard
/// its enter: one added or enabled while two colliders already touch waits
/// for their next contact, and a side whose enter was cut short (the other
/// side left in its own enter hook) hears nothing of it.
/// Trigger hooks are for pairs where at least one collider is a trigger,
/// collision hooks for pairs of solid colliders. Two colliders report
/// contacts only when at least one of them is attached to a Rigidbody; a
/// kinematic one counts, for triggers and collisions alike, so bodies moved
/// by code feel what they run into. Two static colliders never report.
/// A receiver whose HearsContactsWhileDisabled is true hears them while its
/// component is disabled too (awake, on an active object): for receivers
/// switched by their collider rather than by the component.
class ContactReceiver {
 public:
  virtual ~ContactReceiver() = default;

  virtual bool HearsContactsWhileDisabled() const { return false; }

  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionStay(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

 protected:
  ContactReceiver() = default;
  ContactReceiver(const ContactReceiver&) = default;
  ContactReceiver& operator=(const ContactReceiver&) = default;
};

}  // namespace engine
