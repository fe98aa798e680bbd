/*
 * Applies an authored active state to a referenced object on Fire. The state is fixed, not
 * flipped, so firing again asks for the same one.
 */
#include "game/core/actions/SetActiveAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(SetActiveAction, ActionBase);

void SetActiveAction::DeclareFields(engine::FieldList<SetActiveAction>& fields) {
  fields.Add("_sceneObject", &SetActiveAction::_sceneObject).Add("_value", &SetActiveAction::_value);
}

void SetActiveAction::Fire() { Required(_sceneObject, *this, "_sceneObject").SetActive(_value); }

}  // namespace game
