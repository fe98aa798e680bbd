/*
 * Times each press on top of the tap ramp and takes the value over once the press is long enough.
 * The growth step comes last in Update, so a release that has just cleared `_isHeld` adds nothing
 * more.
 */
#include "game/squad/input/HoldInputProvider.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(HoldInputProvider, TapInputProvider);

void HoldInputProvider::DeclareFields(engine::FieldList<HoldInputProvider>& fields) {
  fields.Add("_holdSensetivityMultiplier", &HoldInputProvider::_holdSensetivityMultiplier);
}

void HoldInputProvider::Update() {
  if (!IsActive()) return;
  const engine::Input& input = world()->Service<engine::Input>();
  if (input.GetMouseButtonDown(0)) OnPonterDown();
  if (input.GetMouseButton(0)) {
    // The press frame counts too: at 0.1 s with frames of 0.03 s, the fourth frame reaches 0.12
    // and becomes a hold.
    _pressedTime += static_cast<float>(world()->time().DeltaTime());
    if (_pressedTime >= minumumTapDuration) _isHeld = true;
  }
  if (input.GetMouseButtonUp(0)) {
    if (_isHeld) ClearInput();
    else StartTap();
  }
  if (_isHeld) {
    // The ramp ends by clearing the value, which would wipe the hold's growth. Stopping it keeps
    // what it has added so far.
    StopTap();
    _value += Config().Control().sensetivity * _holdSensetivityMultiplier;
  }
}

void HoldInputProvider::OnPonterDown() {
  _isHeld = false;
  _pressedTime = 0;
  TapInputProvider::OnPonterDown();
}

void HoldInputProvider::ClearInput() {
  TapInputProvider::ClearInput();
  _isHeld = false;
}

}  // namespace game
