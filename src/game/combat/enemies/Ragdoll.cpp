/*
 * Switches a character's bone bodies and colliders between physics and animation, then raises the
 * matching callbacks. The old state is not compared, so a repeated call raises them again, and
 * Awake's switch-off raises the disable callbacks too.
 */
#include "game/combat/enemies/Ragdoll.h"

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace game {

SE_CLASS(Ragdoll, engine::Component);

void Ragdoll::DeclareFields(engine::FieldList<Ragdoll>& fields) {
  fields.Add("_mass", &Ragdoll::_mass)
      .Add("_rbs", &Ragdoll::_rbs)
      .Add("_colliders", &Ragdoll::_colliders)
      .AddRequired("_centerBody", &Ragdoll::_centerBody)
      .Add("_onEnableRagdoll", &Ragdoll::_onEnableRagdoll)
      .Add("_onDisableRagdoll", &Ragdoll::_onDisableRagdoll);
}

void Ragdoll::SetIsRagdollActive(bool active) {
  _isActive = active;
  // The test for an empty list avoids dividing by zero. A mass of 10 over 4 entries gives 2.5
  // each; entries whose body is gone still count.
  const float share = _rbs.empty() ? _mass : _mass / static_cast<float>(_rbs.size());
  for (const auto& handle : _rbs) {
    if (engine::Rigidbody* body = handle.Get()) {
      body->SetKinematic(!active);
      body->SetMass(share);
    }
  }
  for (const auto& handle : _colliders) {
    if (engine::Collider* collider = handle.Get()) collider->SetEnabled(active);
  }
  (active ? _onEnableRagdoll : _onDisableRagdoll).Invoke();
}

}  // namespace game
