#include "app/bot/EscortBrain.h"

#include <limits>

#include <glm/geometric.hpp>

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

bool Usable(const game::SquadJoiner& joiner) { return !joiner.AttachedSquad() && joiner.IsActiveAndEnabled(); }
bool Usable(const game::MergeTrigger& gate) { return !gate.IsMerged() && gate.IsActiveAndEnabled(); }
bool Usable(const game::CollectableCurrency& coin) { return coin.CanTook() && coin.IsActiveAndEnabled(); }

template <class T>
void Collect(engine::World& world, std::vector<engine::Handle<T>>& into) {
  into.clear();
  for (T* item : world.ActiveScene().FindObjectsOfType<T>()) into.emplace_back(item);
}

// The usable item of `items` within `reach` of `circle` nearest to `squad`, its distance
// weighed by `weight`; `best` and `bestScore` carry the winner over the calls.
template <class T>
void Consider(const std::vector<engine::Handle<T>>& items, float weight, glm::vec3 squad, glm::vec3 circle,
              float reach, std::optional<glm::vec3>& best, float& bestScore) {
  for (const engine::Handle<T>& handle : items) {
    const T* item = handle.Get();
    if (!item || !Usable(*item)) continue;
    const glm::vec3 at = item->transform().Position();
    if (FlatDistance(at, circle) > reach) continue;
    const float score = FlatDistance(at, squad) * weight;
    if (score < bestScore) {
      bestScore = score;
      best = at;
    }
  }
}

game::CirclePlayerZone* StopCircle(const game::Cart& cart) {
  const auto* movement = cart.gameObject().GetComponent<game::CartMovement>();
  return movement ? dynamic_cast<game::CirclePlayerZone*>(movement->StopModeCirle.Get()) : nullptr;
}

}  // namespace

game::Cart* CartOfTheLevel(engine::World& world) {
  const auto* spot = world.ActiveScene().FindObjectOfType<game::LevelCart>();
  return spot ? spot->Cart() : nullptr;
}

std::optional<glm::vec3> EscortBrain::Goal(engine::World& world) {
  if (world.time().FrameCount() >= _refreshedAt + kRefreshFrames) Refresh(world);
  const game::Player* player = game::Player::Instance();
  game::Cart* cart = _cart.Get();
  if (!player || !cart) return std::nullopt;

  const glm::vec3 squad = player->CenterTransform().Position();
  const glm::vec3 cartAt = cart->transform().Position();
  const game::MoveToPath* route = cart->MoveToPath();
  if (cart->IsFinish() || !route || route->IsCompleted()) return KeepRange(cartAt, squad, cartAt, _tuning.finishLeash);

  const game::CirclePlayerZone* circle = StopCircle(*cart);
  const glm::vec3 centre = circle ? circle->transform().Position() : cartAt;
  const float radius = circle ? circle->Radius : _tuning.finishLeash;
  const glm::vec3 ahead = centre + Flat(route->TargetPosNormal()) * (radius * _tuning.lead);
  if (Threat(squad, cartAt)) return KeepRange(ahead, squad, centre, radius * 0.8f);
  if (auto detour = Detour(squad, centre, radius)) return detour;
  return ahead;
}

void EscortBrain::Refresh(engine::World& world) {
  _refreshedAt = world.time().FrameCount();
  if (!_cart) _cart = CartOfTheLevel(world);
  Collect(world, _recruits);
  Collect(world, _gates);
  Collect(world, _coins);
}

std::optional<glm::vec3> EscortBrain::Detour(glm::vec3 squad, glm::vec3 circle, float radius) const {
  const float reach = radius + _tuning.detourReach;
  std::optional<glm::vec3> best;
  float bestScore = std::numeric_limits<float>::infinity();
  Consider(_recruits, 1.0f, squad, circle, reach, best, bestScore);
  Consider(_gates, 1.25f, squad, circle, reach, best, bestScore);
  Consider(_coins, 1.5f, squad, circle, reach, best, bestScore);
  return best;
}

glm::vec3 EscortBrain::KeepRange(glm::vec3 goal, glm::vec3 squad, glm::vec3 anchor, float leash) const {
  const game::Damageable* enemy =
      game::NearestDamageable(game::Damageable::GetAllAllivedEnemysOfTeam(game::DamageableTeam::Player).Items(), squad);
  if (enemy && enemy->gameObject().GetComponent<game::CloseCombatEnemy>()) {
    const glm::vec3 away = Flat(squad - enemy->transform().Position());
    const float distance = glm::length(away);
    if (distance < _tuning.keepRange && distance > 1e-3f) goal = squad + away / distance * _tuning.keepRange;
  }
  const glm::vec3 off = Flat(goal - anchor);
  const float length = glm::length(off);
  return length > leash ? anchor + off / length * leash : goal;
}

game::Damageable* EscortBrain::Threat(glm::vec3 squad, glm::vec3 cart) const {
  for (game::Damageable* candidate : game::Damageable::GetAllAllivedEnemysOfTeam(game::DamageableTeam::Player)) {
    if (!candidate->gameObject().GetComponent<game::Enemy>()) continue;  // a door is no threat
    const glm::vec3 at = candidate->transform().Position();
    if (FlatDistance(at, squad) < _tuning.threatRange || FlatDistance(at, cart) < _tuning.threatRange) return candidate;
  }
  return nullptr;
}

}  // namespace app
