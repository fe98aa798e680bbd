/*
 * An action whose Fire only invokes an authored callback list, which lets actions that wrap others
 * reach arbitrary callbacks.
 */
#pragma once

#include "engine/content/CallbackList.h"
#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires its callback list.
class SendCallbackListAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<SendCallbackListAction>& fields);

  void Fire() override { _onFire.Invoke(); }

 private:
  engine::CallbackList _onFire;
};

}  // namespace game
