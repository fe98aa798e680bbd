#pragma once

#include "engine/time/Timers.h"
#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires its action, then ignores Fire for `Delay` seconds of game time.
class CooldownAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<CooldownAction>& fields);

  bool IsInCooldown() const { return _isInCooldown; }
  void Fire() override;
  /// Ends the cooldown now; the pending end is dropped so that it cannot cut
  /// a later cooldown short.
  void ClearCooldown();

  float Delay = 0;

 private:
  engine::Handle<ActionBase> _action;
  bool _isInCooldown = false;
  engine::TimerHandle _disposable;
};

}  // namespace game
