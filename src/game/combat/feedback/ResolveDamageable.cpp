/*
 * Settles which Damageable a feedback component follows, for use in its Awake; the handle comes
 * back empty when the search fails, so callers test it before use.
 */
#include "game/combat/feedback/ResolveDamageable.h"

#include <spdlog/spdlog.h>

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "game/combat/Damageable.h"

namespace game {

engine::Handle<Damageable> ResolveDamageable(const engine::Handle<Damageable>& attached, const engine::Component& self) {
  if (attached) return attached;
  Damageable* found = self.gameObject().GetComponentInParent<Damageable>();
  if (!found) spdlog::error("{} has no Damageable to show: none is set and none is on it or above it", self.Describe());
  return engine::Handle<Damageable>(found);
}

}  // namespace game
