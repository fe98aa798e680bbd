#pragma once

#include <vector>

#include "engine/time/Timers.h"
#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires its action `_delay` seconds of game time after each Fire; every Fire
/// waits on its own. Pending fires die with the component.
class DelayedAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<DelayedAction>& fields);
  ~DelayedAction() override;

  void Fire() override;

 private:
  float _delay = 1;
  engine::Handle<ActionBase> _action;
  std::vector<engine::TimerHandle> _disposable;
};

}  // namespace game
