/*
 * Registers the probe classes by name so prefab files can list them, and subscribes their logging
 * handlers in Awake.
 */
#include "game/combat/pools/PoolProbes.h"

#include "engine/content/ClassRegistry.h"

namespace gametest {

SE_CLASS(PooledProbe, game::PooledBehavior);
SE_CLASS(PooledBossProbe, PooledProbe);
SE_CLASS(SelfHidingProbe, PooledProbe);
SE_CLASS(OtherKindProbe, game::PooledBehavior);

void PooledProbe::Awake() {
  OnShowFromPool().emplace_back([this] { log.emplace_back("show"); });
  OnHideInPool().emplace_back([this] { log.emplace_back("hide"); });
  OnHideInPoolTarget().emplace_back(
      [this](game::PooledBehavior& target) { log.emplace_back(&target == this ? "hideTarget" : "hideTarget(other)"); });
}

void SelfHidingProbe::Awake() {
  // The base subscribes first, so "show" is logged before Hide adds "disable" and the hide
  // entries.
  PooledProbe::Awake();
  OnShowFromPool().emplace_back([this] { Hide(); });
}

}  // namespace gametest
