/*
 * Runs each press as a routine that adds a step to the value every frame and clears it at the end.
 * One handle, `_tap`, tracks the ramp, so a new press replaces the running one.
 */
#include "game/squad/input/TapInputProvider.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(TapInputProvider, engine::Component);

void TapInputProvider::DeclareFields(engine::FieldList<TapInputProvider>& fields) {
  fields.Add("minumumTapDuration", &TapInputProvider::minumumTapDuration)
      .Add("_tapSensetivityMultiplier", &TapInputProvider::_tapSensetivityMultiplier);
}

void TapInputProvider::Update() {
  if (IsActive() && world()->Service<engine::Input>().GetMouseButtonDown(0)) OnPonterDown();
}

void TapInputProvider::OnPonterDown() {
  _isPointerDown = true;
  StartTap();
}

void TapInputProvider::UpdateValue() { _value += Config().Control().sensetivity * _tapSensetivityMultiplier; }

void TapInputProvider::StartTap() {
  StopTap();
  _tap = StartRoutine([this, elapsed = 0.0]() mutable {
    // `elapsed` lives in the routine itself. At 0.1 s with frames of 0.03 s, steps are added at 0,
    // 0.03, 0.06 and 0.09, and the fifth call clears.
    if (elapsed < minumumTapDuration) {
      UpdateValue();
      elapsed += world()->time().DeltaTime();
      return engine::Wait::Frame();
    }
    // Dropped before the routine ends, so a later StopTap does not try to stop a finished one.
    _tap = {};
    ClearInput();
    return engine::Wait::Stop();
  });
}

// Leaves the value alone, so a restarted ramp adds to what is already there.
void TapInputProvider::StopTap() {
  if (_tap) StopRoutine(_tap);
  _tap = {};
}

}  // namespace game
