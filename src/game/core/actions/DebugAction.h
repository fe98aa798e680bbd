#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Logs that it fired, naming its object.
class DebugAction final : public ActionBase {
 public:
  void Fire() override;
};

}  // namespace game
