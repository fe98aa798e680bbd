/*
 * Moves an object to a random point of a box on each Fire, one draw per axis from the shared game
 * generator.
 */
#include "game/core/actions/RandomPositionAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/core/Random.h"
#include "engine/scene/GameObject.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(RandomPositionAction, ActionBase);

void RandomPositionAction::DeclareFields(engine::FieldList<RandomPositionAction>& fields) {
  fields.Add("_target", &RandomPositionAction::_target)
      .Add("_positionMin", &RandomPositionAction::_positionMin)
      .Add("_positionMax", &RandomPositionAction::_positionMax);
}

void RandomPositionAction::Start() {
  // Runs once before use; a Fire with no target set before this point throws through Required.
  if (!_target) _target = &gameObject();
}

void RandomPositionAction::Fire() {
  engine::Random& random = engine::GameRandom();
  float x = random.Range(_positionMin.x, _positionMax.x);
  float y = random.Range(_positionMin.y, _positionMax.y);
  float z = random.Range(_positionMin.z, _positionMax.z);
  // The point is relative to the target's parent, so a moved parent moves the whole box.
  Required(_target, *this, "_target").transform().SetLocalPosition({x, y, z});
}

}  // namespace game
