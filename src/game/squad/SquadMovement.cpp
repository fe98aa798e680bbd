/*
 * Turns the input value into a velocity for the squad's Rigidbody. Awake gathers the needed
 * components and the modifiers; Update builds the velocity, passes it through the modifiers by
 * reference, so each sees what the one before left, and sets the result on the body.
 */
#include "game/squad/SquadMovement.h"

#include <glm/vec3.hpp>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/LevelPlay.h"
#include "game/squad/IMovementModify.h"
#include "game/squad/Squad.h"
#include "game/squad/TorsionInputProvider.h"

namespace game {

SE_CLASS(SquadMovement, engine::Component);

void SquadMovement::DeclareFields(engine::FieldList<SquadMovement>& fields) {
  fields.Add("MovementSpeed", &SquadMovement::MovementSpeed)
      .Add("IsAllowedXAxis", &SquadMovement::IsAllowedXAxis)
      .Add("IsAllowedZAxis", &SquadMovement::IsAllowedZAxis);
}

void SquadMovement::Awake() {
  engine::GameObject& object = gameObject();
  _squad = object.GetComponent<Squad>();
  _inputProvider = object.GetComponent<TorsionInputProvider>();
  _rb = object.GetComponent<engine::Rigidbody>();
  if (!_squad || !_inputProvider || !_rb) {
    spdlog::error("{} needs a Squad, a TorsionInputProvider and a Rigidbody on its object: the squad stands still",
                  Describe());
  }
  _modifies.clear();
  // The modifiers are collected once, so one added to the object after Awake is not consulted.
  for (engine::Component* component : object.GetComponents<engine::Component>()) {
    if (auto* modify = dynamic_cast<IMovementModify*>(component)) _modifies.push_back({component, modify});
  }
}

void SquadMovement::Update() {
  const Squad* squad = _squad.Get();
  const TorsionInputProvider* input = _inputProvider.Get();
  engine::Rigidbody* body = _rb.Get();
  // Outside play, or with nobody to lead, the body keeps the velocity it had.
  if (!IsLevelPlayed() || !squad || squad->Joiners().empty() || !input || !body) return;
  const glm::vec2 value = input->Value();
  // Input (0.5, 1) with a MovementSpeed of 4 and the X axis disallowed gives (0, 0, 4).
  glm::vec3 velocity = glm::vec3(IsAllowedXAxis ? value.x : 0.0f, 0.0f, IsAllowedZAxis ? value.y : 0.0f) * MovementSpeed;
  const glm::vec3 position = body->Position();
  for (const Modifier& modifier : _modifies) {
    // The raw modify pointer is usable only while the component handle is set, so the test comes
    // first. Enabled is not tested: a disabled modifier is still called and has to clear its own
    // effect.
    if (modifier.component) modifier.modify->OverrideDirection(position, velocity);
  }
  body->SetVelocity(velocity);
}

}  // namespace game
