#pragma once

#include "game/core/triggers/MonoTrigger.h"

namespace game {

/// Fires once, before its first frame.
class StartMonoTrigger final : public MonoTrigger {
 protected:
  void Start() override { FireAction(); }
};

}  // namespace game
