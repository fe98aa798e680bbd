#pragma once

#include <vector>

#include "game/core/actions/ActionBase.h"

namespace game {

/// Fires each of its actions, in order.
class SeriesAction final : public ActionBase {
 public:
  static void DeclareFields(engine::FieldList<SeriesAction>& fields);

  void Fire() override;

 private:
  std::vector<engine::Handle<ActionBase>> _actions;
};

}  // namespace game
