/*
 * Picks one list element per Fire from the shared game generator and fires it.
 */
#include "game/core/actions/RandomSampleAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/core/Random.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(RandomSampleAction, ActionBase);

void RandomSampleAction::DeclareFields(engine::FieldList<RandomSampleAction>& fields) {
  fields.Add("_actions", &RandomSampleAction::_actions);
}

void RandomSampleAction::Fire() {
  // An empty list has no index to draw, so it must stop here.
  if (_actions.empty()) ThrowNotSet(*this, "_actions");
  auto index = static_cast<std::size_t>(engine::GameRandom().Range(0, static_cast<int>(_actions.size())));
  // A drawn element that is unset throws; no other is drawn.
  RequiredAt(_actions, index, *this, "_actions").Fire();
}

}  // namespace game
