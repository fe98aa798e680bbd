#pragma once

#include <string>
#include <vector>

#include "game/combat/pools/PooledBehavior.h"

namespace gametest {

// Logs its own activation and pool notifications, subscribed on creation as the game's enemies do.
class PooledProbe : public game::PooledBehavior {
 public:
  std::vector<std::string> log;

 protected:
  void Awake() override;
  void OnEnable() override { log.emplace_back("enable"); }
  void OnDisable() override { log.emplace_back("disable"); }
};

class PooledBossProbe : public PooledProbe {};

// Goes straight back to its pool each time it is shown.
class SelfHidingProbe : public PooledProbe {
 protected:
  void Awake() override;
};

// Pooled, but of no kind the other probes are.
class OtherKindProbe : public game::PooledBehavior {};

}  // namespace gametest
