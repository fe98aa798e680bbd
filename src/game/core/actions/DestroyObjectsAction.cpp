/*
 * Destroys the authored objects on Fire, testing each handle so that one already gone does not
 * keep the rest from being handled.
 */
#include "game/core/actions/DestroyObjectsAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(DestroyObjectsAction, ActionBase);

void DestroyObjectsAction::DeclareFields(engine::FieldList<DestroyObjectsAction>& fields) {
  fields.Add("_sceneObjects", &DestroyObjectsAction::_sceneObjects);
}

void DestroyObjectsAction::Fire() {
  for (const auto& object : _sceneObjects) {
    if (object) engine::Destroy(*object);
  }
}

}  // namespace game
