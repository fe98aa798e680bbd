#pragma once

#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"

namespace engine {
class NavigationWorld;
class World;
}  // namespace engine

namespace game {
class Cart;
class CollectableCurrency;
class Damageable;
class MergeTrigger;
class SquadJoiner;
}  // namespace game

namespace app {

/// The cart of the level on screen; null before the level put it there.
game::Cart* CartOfTheLevel(engine::World& world);

/// What the bot wants the squad to do, read from the level each frame the way a player reads
/// the screen: keep the squad's centre inside the cart's stop circle, a little ahead of the
/// cart on its route; step out to a free character, a merge gate or a coin close to the cart
/// while no enemy is near; back off from a close-combat enemy; and at the finish fight round the
/// cart, running from the close-combat enemies (the squad is the faster) while its rifles work
/// and stepping up to the gunners, which outrange it. Knows nothing of the finger: the player
/// program turns the point into a drag.
class EscortBrain {
 public:
  struct Tuning {
    /// How far ahead of the circle's centre, in radii, the squad walks while escorting.
    float lead = 0.35f;
    /// An enemy closer than this to the squad or the cart keeps the squad by the cart.
    float threatRange = 9.0f;
    /// A close-combat enemy closer than this to the squad's centre is backed away from.
    float keepRange = 3.0f;
    /// A pick-up counts while it lies at most this far outside the stop circle.
    float detourReach = 4.0f;
    /// At the finish the squad keeps within this distance of the cart, so the enemies go for
    /// the squad rather than the cart.
    float finishLeash = 5.0f;
    /// At the finish a close-combat enemy closer than this to the squad's centre is run from.
    float kiteRange = 4.5f;
    /// At the finish the squad steps up to the nearest enemy until it is this close, inside
    /// its rifles' reach (9) though outside a close-combat enemy's.
    float engageRange = 7.0f;
    /// With no close-combat enemy near the cart, the squad may go this far from it to bring
    /// the last enemies into range.
    float huntLeash = 12.0f;
  };

  EscortBrain() = default;
  explicit EscortBrain(const Tuning& tuning) : _tuning(tuning) {}

  /// The ground point to head for now; empty while there is nothing to escort (no squad or
  /// no cart), when the squad stands.
  std::optional<glm::vec3> Goal(engine::World& world);

 private:
  // The cart (while it is gone) and the pick-ups are looked up again every few frames rather
  // than every frame: each look-up walks the whole scene.
  void Refresh(engine::World& world);
  // The pick-up worth stepping out for, if any: recruits first, then gates, then coins; only
  // what a member standing on the walkable ground can touch.
  std::optional<glm::vec3> Detour(glm::vec3 squad, glm::vec3 circle, float radius,
                                  const engine::NavigationWorld& ground) const;
  // `goal` moved away from a close-combat enemy near `squad`, kept within `leash` of `anchor`.
  glm::vec3 KeepRange(glm::vec3 goal, glm::vec3 squad, glm::vec3 anchor, float leash) const;
  // The finish fight: run from the close-combat enemies, step up to the others until the
  // rifles reach them, and keep round the cart while doing either.
  glm::vec3 FinishGoal(glm::vec3 squad, glm::vec3 cart) const;
  // An alive enemy (not a door) within the threat range of `squad` or `cart`.
  game::Damageable* Threat(glm::vec3 squad, glm::vec3 cart) const;

  Tuning _tuning;
  long long _refreshedAt = -1;
  engine::Handle<game::Cart> _cart;
  std::vector<engine::Handle<game::SquadJoiner>> _recruits;
  std::vector<engine::Handle<game::MergeTrigger>> _gates;
  std::vector<engine::Handle<game::CollectableCurrency>> _coins;
};

}  // namespace app
