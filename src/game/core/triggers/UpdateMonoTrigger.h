#pragma once

#include "game/core/triggers/MonoTrigger.h"

namespace game {

/// Fires every frame.
class UpdateMonoTrigger final : public MonoTrigger {
 protected:
  void Update() override { FireAction(); }
};

}  // namespace game
