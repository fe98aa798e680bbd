#pragma once

#include <vector>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class Rigidbody;
}  // namespace engine

namespace game {

/// The bone bodies of a character: limp (dynamic, bone colliders on) while active, carried
/// by the animation (kinematic, bone colliders off) otherwise. Off from creation.
class Ragdoll final : public engine::Component {
 public:
  bool IsRagdollActive() const { return _isActive; }
  /// Each bone body gets an equal share of the total mass.
  void SetIsRagdollActive(bool active);
  /// The body whose speed tells whether the ragdoll has come to rest; null once it is gone.
  engine::Rigidbody* CenterBody() const { return _centerBody.Get(); }

  static void DeclareFields(engine::FieldList<Ragdoll>& fields);

 protected:
  void Awake() override { SetIsRagdollActive(false); }

 private:
  float _mass = 1.0f;
  std::vector<engine::Handle<engine::Rigidbody>> _rbs;
  std::vector<engine::Handle<engine::Collider>> _colliders;
  engine::Handle<engine::Rigidbody> _centerBody;
  engine::CallbackList _onEnableRagdoll;
  engine::CallbackList _onDisableRagdoll;

  bool _isActive = false;
};

}  // namespace game
