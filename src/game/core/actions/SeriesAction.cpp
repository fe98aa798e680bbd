/*
 * Runs a list of actions back to back within one Fire.
 */
#include "game/core/actions/SeriesAction.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(SeriesAction, ActionBase);

void SeriesAction::DeclareFields(engine::FieldList<SeriesAction>& fields) {
  fields.Add("_actions", &SeriesAction::_actions);
}

void SeriesAction::Fire() {
  // An unset element throws at its turn: those before it have fired, those after it do not.
  for (std::size_t i = 0; i < _actions.size(); ++i) RequiredAt(_actions, i, *this, "_actions").Fire();
}

}  // namespace game
