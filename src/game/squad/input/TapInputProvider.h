#pragma once

#include "engine/content/Fields.h"
#include "engine/time/Routine.h"
#include "game/squad/InputProviderBase.h"

namespace game {

/// A tap as a short burst of input: each press restarts a ramp that, every frame for
/// `minumumTapDuration` seconds, adds the configured sensitivity times
/// `_tapSensetivityMultiplier` to Value, then clears it.
class TapInputProvider : public InputProviderBase<float> {
 public:
  static void DeclareFields(engine::FieldList<TapInputProvider>& fields);

  float MinumumTapDuration() const { return minumumTapDuration; }
  void SetMinumumTapDuration(float seconds) { minumumTapDuration = seconds; }
  float TapSensetivityMultiplier() const { return _tapSensetivityMultiplier; }
  void SetTapSensetivityMultiplier(float multiplier) { _tapSensetivityMultiplier = multiplier; }

  void StopTap();

 protected:
  void Update() override;
  void OnPonterDown() override;
  /// One frame of the ramp.
  void UpdateValue() final;
  void StartTap();

  float minumumTapDuration = 0.1f;

 private:
  float _tapSensetivityMultiplier = 1;
  engine::RoutineHandle _tap;
};

}  // namespace game
