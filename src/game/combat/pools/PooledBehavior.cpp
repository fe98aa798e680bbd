/*
 * Switches a pooled object on or off and then runs its callback lists; Hide sends the object back
 * through its owning pool, which in turn calls HideFromPool.
 */
#include "game/combat/pools/PooledBehavior.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/combat/pools/ObjectPool.h"

namespace game {
namespace {

template <class Handlers, class... Args>
void Raise(const Handlers& handlers, Args&... args) {
  const std::size_t count = handlers.size();
  // The second bound is read anew each turn, so a handler that shortens the list cannot make the
  // index run past its end.
  for (std::size_t i = 0; i < count && i < handlers.size(); ++i) handlers[i](args...);
}

}  // namespace

SE_CLASS(PooledBehavior, engine::Component);

PooledBehavior::~PooledBehavior() {}

void PooledBehavior::ShowFromPool() {
  gameObject().SetActive(true);
  Raise(_onShowFromPool);
}

void PooledBehavior::HideFromPool() {
  gameObject().SetActive(false);
  Raise(_onHideInPool);
  Raise(_onHideInPoolTarget, *this);
}

void PooledBehavior::Hide() {
  if (!_ownedPool) throw std::logic_error(fmt::format("'{}' has no pool to go back to", Describe()));
  _ownedPool->ReturnObject(this);
}

}  // namespace game
