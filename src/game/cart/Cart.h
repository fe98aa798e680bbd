#pragma once

#include <memory>
#include <optional>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/physics/ContactReceiver.h"
#include "engine/scene/Component.h"
#include "game/core/events/DisposeContainer.h"
#include "game/economy/UpgradeContainer.h"

namespace game {

class AddCartHealth;
class Damageable;
class MoveToPath;
class ShopItem;

/// The escorted cart: its health follows the cart-health upgrade, its death loses the level,
/// the end of its route is passed on as CompletedPath, and it rams what only it can break.
class Cart final : public engine::Component, public engine::ContactReceiver {
 public:
  struct Callbacks {
    engine::CallbackList CompletedPath;
    engine::CallbackList OnDieInFinish;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  engine::Handle<ShopItem> CartHealthUpgradeShopItem;
  Callbacks Events;

  /// Of the cart's own object; empty when it has none.
  game::Damageable* Damageable() const { return _damageable.Get(); }
  game::MoveToPath* MoveToPath() const { return _moveToPath.Get(); }

  /// The authored maximum plus the upgrade's health, at full health.
  void ApplyHealthUpgrade(AddCartHealth* value);
  /// What the finish fight calls when it begins: a death from then on is a death in the finish.
  void OnFinishStarted() { _isFinish = true; }
  bool IsFinish() const { return _isFinish; }

  void OnCollisionEnter(const engine::Collision& collision) override;

  static void DeclareFields(engine::FieldList<Cart>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void OnDie();

  /// How far a ram throws the cart back, so that a door that still stands is rammed again.
  float _ramRecoil = 1.0f;

  engine::Handle<game::Damageable> _damageable;
  engine::Handle<game::MoveToPath> _moveToPath;
  std::unique_ptr<UpgradeContainer<AddCartHealth>> _healthUpgradeContainer;
  std::optional<DisposeContainer> _upgradeSubscription;
  int _defaultMaxHp = 0;
  bool _isFinish = false;
  engine::ListenerToken _deathToken;
  engine::ListenerToken _completedToken;
};

}  // namespace game
