#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class IMovementModify;
class Squad;
class TorsionInputProvider;

/// Drives the squad's body from the stick: every frame of play, while the squad has a member,
/// the input value times MovementSpeed becomes a ground-plane velocity (stick right: world +X,
/// stick up: world +Z), which each IMovementModify on this object may rewrite in component
/// order before it is set on the body.
class SquadMovement final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SquadMovement>& fields);

  TorsionInputProvider* InputProvider() const { return _inputProvider.Get(); }
  void SetInputProvider(TorsionInputProvider* provider) { _inputProvider = provider; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Modifier {
    // The modifier as a component, to know when it is gone.
    engine::Handle<engine::Component> component;
    IMovementModify* modify;
  };

  float MovementSpeed = 0;
  bool IsAllowedXAxis = true;
  bool IsAllowedZAxis = true;

  engine::Handle<Squad> _squad;
  engine::Handle<TorsionInputProvider> _inputProvider;
  engine::Handle<engine::Rigidbody> _rb;
  std::vector<Modifier> _modifies;
};

}  // namespace game
