#pragma once

#include "engine/content/Fields.h"
#include "game/squad/input/TapInputProvider.h"

namespace game {

/// A tap that turns into a hold: a press kept for `minumumTapDuration` seconds stops the tap
/// ramp and then grows Value every frame by the sensitivity times
/// `_holdSensetivityMultiplier` until it is released, which clears it. A shorter press ramps
/// like a tap, and once more when it is released.
class HoldInputProvider final : public TapInputProvider {
 public:
  static void DeclareFields(engine::FieldList<HoldInputProvider>& fields);

  bool IsHeld() const { return _isHeld; }

 protected:
  void Update() override;
  void OnPonterDown() override;
  void ClearInput() override;

 private:
  float _holdSensetivityMultiplier = 1;
  bool _isHeld = false;
  float _pressedTime = 0;
};

}  // namespace game
