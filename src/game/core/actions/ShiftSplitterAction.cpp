/*
 * Chooses between two actions by the keyboard state at the moment of Fire, read from the world's
 * input service.
 */
#include "game/core/actions/ShiftSplitterAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "game/core/actions/Required.h"

namespace game {

SE_CLASS(ShiftSplitterAction, ActionBase);

void ShiftSplitterAction::DeclareFields(engine::FieldList<ShiftSplitterAction>& fields) {
  fields.Add("_shiftAction", &ShiftSplitterAction::_shiftAction)
      .Add("_standardAction", &ShiftSplitterAction::_standardAction);
}

void ShiftSplitterAction::Fire() {
  const auto& input = world()->Service<engine::Input>();
  // Either shift key is enough. Just the chosen reference is checked, so an unset one goes
  // unnoticed until its branch is taken.
  if (input.GetKey(engine::KeyCode::LeftShift) || input.GetKey(engine::KeyCode::RightShift)) {
    Required(_shiftAction, *this, "_shiftAction").Fire();
  } else {
    Required(_standardAction, *this, "_standardAction").Fire();
  }
}

}  // namespace game
