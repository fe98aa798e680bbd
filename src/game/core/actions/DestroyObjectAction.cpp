/*
 * Destroys the one authored object on Fire; the handle is tested first, so a repeated Fire after
 * it has gone does nothing.
 */
#include "game/core/actions/DestroyObjectAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(DestroyObjectAction, ActionBase);

void DestroyObjectAction::DeclareFields(engine::FieldList<DestroyObjectAction>& fields) {
  fields.Add("_sceneObject", &DestroyObjectAction::_sceneObject);
}

void DestroyObjectAction::Fire() {
  if (_sceneObject) engine::Destroy(*_sceneObject);
}

}  // namespace game
