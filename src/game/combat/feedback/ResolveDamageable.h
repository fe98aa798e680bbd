#pragma once

#include "engine/core/Object.h"

namespace engine {
class Component;
}

namespace game {

class Damageable;

/// The Damageable a feedback component shows: the one set in content, else the nearest one on
/// the component's own object or above it, so that a feedback subtree pasted under a character
/// or the cart needs no reference of its own. Logs an error naming `self` when there is none.
engine::Handle<Damageable> ResolveDamageable(const engine::Handle<Damageable>& attached, const engine::Component& self);

}  // namespace game
