/*
 * Turns the state of the level into one ground point for the squad to head for. Goal is the entry:
 * it refreshes the cached cart and pick-ups when they are due, then chooses between the finish
 * fight, keeping range from a threat, a detour to a pick-up and the plain spot ahead of the cart,
 * in that order. Enemies are read afresh on each call, while the pick-up lists may be some frames
 * old. Distances are measured on the ground plane, so height plays no part in the choices.
 */
#include "app/bot/EscortBrain.h"

#include <limits>

#include <glm/geometric.hpp>

#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/cart/Cart.h"
#include "game/cart/CartMovement.h"
#include "game/cart/CirclePlayerZone.h"
#include "game/cart/LevelCart.h"
#include "game/cart/MoveToPath.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/NearestDamageable.h"
#include "game/combat/enemies/CloseCombatEnemy.h"
#include "game/combat/enemies/Enemy.h"
#include "game/core/flow/Player.h"
#include "game/economy/CollectableCurrency.h"
#include "game/squad/MergeTrigger.h"
#include "game/squad/SquadJoiner.h"

namespace app {
namespace {

constexpr long long kRefreshFrames = 20;

glm::vec3 Flat(glm::vec3 v) { return {v.x, 0.0f, v.z}; }
float FlatDistance(glm::vec3 a, glm::vec3 b) { return glm::length(Flat(a - b)); }

// `goal`, pulled in onto the circle of `leash` round `anchor` when it lies past it.
glm::vec3 Leashed(glm::vec3 goal, glm::vec3 anchor, float leash) {
  const glm::vec3 off = Flat(goal - anchor);
  const float length = glm::length(off);
  // Dividing is safe for a leash of zero or more, as length is then above zero. A goal 10 away on
  // a leash of 5 comes back 5 from the anchor in the same direction, at the anchor's height.
  return length > leash ? anchor + off / length * leash : goal;
}

bool Usable(const game::SquadJoiner& joiner) { return !joiner.AttachedSquad() && joiner.IsActiveAndEnabled(); }
bool Usable(const game::MergeTrigger& gate) { return !gate.IsMerged() && gate.IsActiveAndEnabled(); }
bool Usable(const game::CollectableCurrency& coin) { return coin.CanTook() && coin.IsActiveAndEnabled(); }

template <class T>
void Collect(engine::World& world, std::vector<engine::Handle<T>>& into) {
  into.clear();
  for (T* item : world.ActiveScene().FindObjectsOfType<T>()) into.emplace_back(item);
}

// A member can touch what lies this close to the walkable ground: a coin thrown past a hedge
// cannot be, and the squad would wait at the hedge for ever, the cart with it.
constexpr float kTouchReach = 1.0f;

bool WithinReach(const engine::NavigationWorld& ground, glm::vec3 at) {
  const std::optional<glm::vec3> walkable = ground.SamplePosition(at);
  // Without a navigation mesh nothing is ruled out; with one, a failed sample counts as out of
  // reach.
  return !ground.Mesh() || (walkable && FlatDistance(*walkable, at) <= kTouchReach);
}

// The usable item of `items` within `reach` of `circle`, and of the walkable ground, nearest to `squad`, its distance
// weighed by `weight`; `best` and `bestScore` carry the winner over the calls.
template <class T>
void Consider(const std::vector<engine::Handle<T>>& items, float weight, glm::vec3 squad, glm::vec3 circle,
              float reach, const engine::NavigationWorld& ground, std::optional<glm::vec3>& best, float& bestScore) {
  for (const engine::Handle<T>& handle : items) {
    const T* item = handle.Get();
    // The lists outlive the frame they were gathered in, so an item may since have been destroyed,
    // joined, merged or taken.
    if (!item || !Usable(*item)) continue;
    const glm::vec3 at = item->transform().Position();
    if (FlatDistance(at, circle) > reach || !WithinReach(ground, at)) continue;
    // Reach is measured from the circle but the score from the squad, and the lowest score wins;
    // on a tie the earlier item stays.
    const float score = FlatDistance(at, squad) * weight;
    if (score < bestScore) {
      bestScore = score;
      best = at;
    }
  }
}

game::CirclePlayerZone* StopCircle(const game::Cart& cart) {
  const auto* movement = cart.gameObject().GetComponent<game::CartMovement>();
  // Null when the cart has no movement component or its stop zone is not a circle; Goal then falls
  // back to the cart itself.
  return movement ? dynamic_cast<game::CirclePlayerZone*>(movement->StopModeCirle.Get()) : nullptr;
}

}  // namespace

game::Cart* CartOfTheLevel(engine::World& world) {
  const auto* spot = world.ActiveScene().FindObjectOfType<game::LevelCart>();
  return spot ? spot->Cart() : nullptr;
}

std::optional<glm::vec3> EscortBrain::Goal(engine::World& world) {
  // Counting from -1, the first refresh falls due at frame 19; until one has found a cart, the
  // goal is empty.
  if (world.time().FrameCount() >= _refreshedAt + kRefreshFrames) Refresh(world);
  const game::Player* player = game::Player::Instance();
  game::Cart* cart = _cart.Get();
  if (!player || !cart) return std::nullopt;

  const glm::vec3 squad = player->CenterTransform().Position();
  const glm::vec3 cartAt = cart->transform().Position();
  const game::MoveToPath* route = cart->MoveToPath();
  // The null test must come before IsCompleted, and a cart without a route is treated as one that
  // has arrived.
  if (cart->IsFinish() || !route || route->IsCompleted()) return FinishGoal(squad, cartAt);

  const game::CirclePlayerZone* circle = StopCircle(*cart);
  const glm::vec3 centre = circle ? circle->transform().Position() : cartAt;
  const float radius = circle ? circle->Radius : _tuning.finishLeash;
  // With a circle of radius 4 and the default lead of 0.35, the direction is scaled by 1.4.
  const glm::vec3 ahead = centre + Flat(route->TargetPosNormal()) * (radius * _tuning.lead);
  // A threat rules out detours. The leash of 0.8 radii keeps the squad inside the circle even
  // while it backs off.
  if (Threat(squad, cartAt)) return KeepRange(ahead, squad, centre, radius * 0.8f);
  if (auto detour = Detour(squad, centre, radius, world.Service<engine::NavigationWorld>())) return detour;
  return ahead;
}

void EscortBrain::Refresh(engine::World& world) {
  _refreshedAt = world.time().FrameCount();
  // The cart is looked up only while the handle is empty, whereas the pick-ups are gathered anew
  // each time.
  if (!_cart) _cart = CartOfTheLevel(world);
  Collect(world, _recruits);
  Collect(world, _gates);
  Collect(world, _coins);
}

std::optional<glm::vec3> EscortBrain::Detour(glm::vec3 squad, glm::vec3 circle, float radius,
                                             const engine::NavigationWorld& ground) const {
  const float reach = radius + _tuning.detourReach;
  std::optional<glm::vec3> best;
  float bestScore = std::numeric_limits<float>::infinity();
  // The weights are a preference, not a strict order: a recruit 5 away scores 5, but a coin 3 away
  // scores 4.5 and wins. One best and bestScore run through the three calls, so the order matters
  // only for ties.
  Consider(_recruits, 1.0f, squad, circle, reach, ground, best, bestScore);
  Consider(_gates, 1.25f, squad, circle, reach, ground, best, bestScore);
  Consider(_coins, 1.5f, squad, circle, reach, ground, best, bestScore);
  return best;
}

glm::vec3 EscortBrain::KeepRange(glm::vec3 goal, glm::vec3 squad, glm::vec3 anchor, float leash) const {
  const game::Damageable* enemy =
      game::NearestDamageable(game::Damageable::GetAllAllivedEnemysOfTeam(game::DamageableTeam::Player).Items(), squad);
  // Only the nearest enemy is looked at; if it is not a close-combat one, the goal passes through
  // with just the leash applied.
  if (enemy && enemy->gameObject().GetComponent<game::CloseCombatEnemy>()) {
    const glm::vec3 away = Flat(squad - enemy->transform().Position());
    const float distance = glm::length(away);
    // The lower bound avoids dividing by zero when the enemy stands on the squad's centre.
    if (distance < _tuning.keepRange && distance > 1e-3f) goal = squad + away / distance * _tuning.keepRange;
  }
  return Leashed(goal, anchor, leash);
}

glm::vec3 EscortBrain::FinishGoal(glm::vec3 squad, glm::vec3 cart) const {
  glm::vec3 away(0.0f);
  const game::Damageable* nearest = nullptr;
  float nearestDistance = std::numeric_limits<float>::infinity();
  bool meleeByTheCart = false;
  for (const game::Damageable* enemy : game::Damageable::GetAllAllivedEnemysOfTeam(game::DamageableTeam::Player)) {
    if (!enemy->gameObject().GetComponent<game::Enemy>()) continue;  // a door is no enemy
    const glm::vec3 at = enemy->transform().Position();
    const float distance = FlatDistance(at, squad);
    if (distance < nearestDistance) {
      nearestDistance = distance;
      nearest = enemy;
    }
    // Other enemies still count for nearest above, but they neither push the squad away nor
    // shorten the leash.
    if (!enemy->gameObject().GetComponent<game::CloseCombatEnemy>()) continue;
    meleeByTheCart = meleeByTheCart || FlatDistance(at, cart) < _tuning.threatRange;
    // The nearer the enemy, the harder it pushes: the squad runs from the pack, not the first.
    if (distance < _tuning.kiteRange && distance > 1e-3f) {
      // With a kite range of 4.5, an enemy 1.5 away pushes with 3 and one 4 away with 0.5. The sum
      // gives only a direction, as the step below has a fixed length.
      away += Flat(squad - at) / distance * (_tuning.kiteRange - distance);
    }
  }
  glm::vec3 goal = cart;
  // Running comes before stepping up. Pushes that cancel out leave no direction to normalize, and
  // the choice falls to the nearest enemy instead; with no enemy at all the goal stays on the
  // cart.
  if (glm::length(away) > 1e-3f) {
    goal = squad + glm::normalize(away) * _tuning.kiteRange;
  } else if (nearest && nearestDistance > _tuning.engageRange) {
    const glm::vec3 toward = Flat(nearest->transform().Position() - squad) / nearestDistance;
    // Covers just the excess: an enemy 10 away with an engage range of 7 gives a step of 3.
    goal = squad + toward * (nearestDistance - _tuning.engageRange);
  } else if (nearest) {
    goal = squad;
  }
  // A squad chased to the leash's edge slides round the cart instead of leaving it to them.
  return Leashed(goal, cart, meleeByTheCart ? _tuning.finishLeash : _tuning.huntLeash);
}

game::Damageable* EscortBrain::Threat(glm::vec3 squad, glm::vec3 cart) const {
  for (game::Damageable* candidate : game::Damageable::GetAllAllivedEnemysOfTeam(game::DamageableTeam::Player)) {
    if (!candidate->gameObject().GetComponent<game::Enemy>()) continue;  // a door is no threat
    const glm::vec3 at = candidate->transform().Position();
    // The first match is enough, not the nearest, since Goal only asks whether there is one.
    if (FlatDistance(at, squad) < _tuning.threatRange || FlatDistance(at, cart) < _tuning.threatRange) return candidate;
  }
  return nullptr;
}

}  // namespace app
