/*
 * Polls the world's input service each frame and fires when the query that belongs to the
 * configured mode is true.
 */
#include "game/core/triggers/ButtonMonoTrigger.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"

namespace game {

SE_CLASS(ButtonMonoTrigger, MonoTrigger);

void ButtonMonoTrigger::DeclareFields(engine::FieldList<ButtonMonoTrigger>& fields) {
  fields.Add("_buttonName", &ButtonMonoTrigger::_buttonName).Add("_mode", &ButtonMonoTrigger::_mode);
}

// The mode is compared first, so the input is not asked about a state this trigger does not watch.
bool ButtonMonoTrigger::IsButtonUp() const { return _mode == Mode::Up && TheInput().GetButtonUp(_buttonName); }

bool ButtonMonoTrigger::IsButtonDown() const { return _mode == Mode::Down && TheInput().GetButtonDown(_buttonName); }

bool ButtonMonoTrigger::IsButtonHeld() const { return _mode == Mode::Hold && TheInput().GetButton(_buttonName); }

void ButtonMonoTrigger::Update() {
  // _mode equals at most one of the three values, so a press and a release in one frame still fire
  // once.
  if (IsButtonUp() || IsButtonDown() || IsButtonHeld()) FireAction();
}

const engine::Input& ButtonMonoTrigger::TheInput() const { return world()->Service<engine::Input>(); }

}  // namespace game
