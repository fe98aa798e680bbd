/*
 * Draws from the shared game generator on each Fire and passes the call on when the draw is low
 * enough.
 */
#include "game/core/actions/RandomChanceAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/core/Random.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(RandomChanceAction, ActionBase);

void RandomChanceAction::DeclareFields(engine::FieldList<RandomChanceAction>& fields) {
  fields.Add("PercentageChance", &RandomChanceAction::PercentageChance).Add("_action", &RandomChanceAction::_action);
}

void RandomChanceAction::Fire() {
  // With 30, draws 0 to 28 pass. An unset _action throws only on a passing draw.
  if (engine::GameRandom().Range(0, 100) < PercentageChance - 1) Required(_action, *this, "_action").Fire();
}

}  // namespace game
