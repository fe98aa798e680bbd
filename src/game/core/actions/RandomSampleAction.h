#pragma once

#include <vector>

#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires one of its actions, drawn uniformly.
class RandomSampleAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<RandomSampleAction>& fields);

  void Fire() override;

 private:
  std::vector<engine::Handle<ActionBase>> _actions;
};

}  // namespace game
