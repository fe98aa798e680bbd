#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires its action with a chance of (PercentageChance - 1) percent: a draw
/// of 0..99 must be below PercentageChance - 1, so 1 never fires.
class RandomChanceAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<RandomChanceAction>& fields);

  void Fire() override;

  int PercentageChance = 0;

 private:
  engine::Handle<ActionBase> _action;
};

}  // namespace game
