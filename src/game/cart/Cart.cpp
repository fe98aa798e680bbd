/*
 * Links the cart's health, route and ramming to the rest of the game. Awake finds the Damageable
 * and MoveToPath on the cart's own object and binds the health upgrade, which stays subscribed
 * until OnDestroy. The death and route listeners instead come and go with OnEnable and OnDisable.
 * A death raises the Fail event, and a collision deals one point of damage to a fitting target and
 * pushes the cart back.
 */
#include "game/cart/Cart.h"

#include <stdexcept>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/IDamageableOnlyByCart.h"
#include "game/cart/MoveToPath.h"
#include "game/cart/Steering.h"
#include "game/combat/Damageable.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/AddCartHealth.h"
#include "game/economy/ShopItem.h"

namespace game {

SE_CLASS(Cart, engine::Component);

void Cart::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("CompletedPath", &Callbacks::CompletedPath).Add("OnDieInFinish", &Callbacks::OnDieInFinish);
}

void Cart::DeclareFields(engine::FieldList<Cart>& fields) {
  fields.AddRequired("CartHealthUpgradeShopItem", &Cart::CartHealthUpgradeShopItem)
      .Add("Events", &Cart::Events)
      .Add("_ramRecoil", &Cart::_ramRecoil)
      .Method("OnFinishStarted", &Cart::OnFinishStarted);
}

void Cart::Awake() {
  _damageable = gameObject().GetComponent<game::Damageable>();
  _moveToPath = gameObject().GetComponent<game::MoveToPath>();
  if (!_damageable) spdlog::error("{} has no Damageable on its object: it cannot be hit or lose the level", Describe());
  if (!_moveToPath) spdlog::error("{} has no MoveToPath on its object: it never completes a route", Describe());
  ShopItem* item = CartHealthUpgradeShopItem.Get();
  if (!item || !_damageable) return;
  try {
    _healthUpgradeContainer = item->GetContainer<AddCartHealth>();
  } catch (const std::runtime_error& e) {
    spdlog::error("{}: {}; the cart keeps its authored health", Describe(), e.what());
    return;
  }
  _upgradeSubscription = _healthUpgradeContainer->Upgraded.Add(this, &Cart::ApplyHealthUpgrade);
  // Read before the first upgrade is applied, as ApplyHealthUpgrade overwrites the maximum.
  _defaultMaxHp = _damageable->MAXHp();
  // Applied now as well, since the subscription only reports later upgrades.
  ApplyHealthUpgrade(_healthUpgradeContainer->CurrentUpgrade());
}

void Cart::OnDestroy() {
  // The subscription exists only if Awake got as far as the upgrade container.
  if (_upgradeSubscription) _upgradeSubscription->Invoke();
}

// Adds to the authored maximum, not the current one, so upgrades replace each other instead of
// piling up: with 10 authored, +5 gives 15 and a later +8 gives 18, not 23.
void Cart::ApplyHealthUpgrade(AddCartHealth* value) {
  game::Damageable* damageable = _damageable.Get();
  if (!damageable) return;
  // An empty ladder has no level in force: the authored health stands.
  damageable->SetMAXHp(_defaultMaxHp + (value ? value->AddedHealth : 0));
  damageable->Revive();
}

void Cart::OnEnable() {
  if (game::Damageable* damageable = _damageable.Get()) _deathToken = damageable->OnDeath().Add(this, &Cart::OnDie);
  if (game::MoveToPath* route = _moveToPath.Get()) {
    _completedToken = route->Events.Completed.AddListener(*this, [this] { Events.CompletedPath.Invoke(); });
  }
}

void Cart::OnDisable() {
  if (game::Damageable* damageable = _damageable.Get()) damageable->OnDeath().Remove(_deathToken);
  if (game::MoveToPath* route = _moveToPath.Get()) route->Events.Completed.RemoveListener(_completedToken);
}

void Cart::OnDie() {
  // Raised before Fail, so the finish callbacks run before the level is reported lost.
  if (_isFinish) Events.OnDieInFinish.Invoke();
  EventManager::Invoke(MainEnumEvent::Fail);
}

void Cart::OnCollisionEnter(const engine::Collision& collision) {
  IDamageableOnlyByCart* target = collision.gameObject().GetComponent<IDamageableOnlyByCart>();
  if (!target) return;
  target->DealDamage(1, DamageableTeam::Neitral, {});
  // A kinematic cart would roll on through what it rammed; thrown back along the contact, it
  // rams again once it has rolled up, so a door of N points breaks at the Nth ram.
  glm::vec3 away(0.0f);
  for (const engine::ContactPoint& contact : collision.contacts) away += contact.normal;
  // Flattened before it is normalised, so the push stays level and keeps its full length: a summed
  // normal of (0, 0.6, -0.8) becomes (0, 0, -1), and a recoil of 1 moves the cart 1 unit along -z.
  // Without contacts the sum is zero and the cart stays where it is.
  away = NormalizedOrZero(glm::vec3(away.x, 0.0f, away.z));
  engine::Rigidbody* body = gameObject().GetComponent<engine::Rigidbody>();
  if (body && _ramRecoil > 0.0f) body->SetPosition(body->Position() + away * _ramRecoil);
}

}  // namespace game
