#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires its action the first time only.
class OnceAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<OnceAction>& fields);

  bool IsUsed() const { return _isUsed; }
  void Fire() override;

 private:
  engine::Handle<ActionBase> _action;
  bool _isUsed = false;
};

}  // namespace game
