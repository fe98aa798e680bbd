#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Freezes game time (time scale 0) for `_framesToPause` frames. The frame
/// count runs on between pauses, below zero; only its step from 1 to 0
/// restores the time scale to 1.
class HitPauseAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<HitPauseAction>& fields);

  void Fire() override;

 protected:
  void Update() override;

 private:
  int _framesToPause = 5;
  int _counter = 0;
};

}  // namespace game
