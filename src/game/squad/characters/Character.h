#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/economy/AddDamage.h"
#include "game/economy/AddSquadHealth.h"
#include "game/economy/UpgradeContainer.h"

namespace game {

class AI;
class CurrencyCollector;
class Damageable;
class Gun;
class NavMeshMovement;
class ShopItem;
class Squad;
class SquadJoiner;

/// One gunner, free or a squad member; the same template serves both. A free character stands
/// still, holds its fire and picks up nothing; once it joins it walks after its formation slot
/// every physics step and its AI fights. On death it leaves the squad for good, its gun falls
/// silent and its body stays where it fell. Every character wears the health and damage
/// bonuses bought so far, recomputed from its template's maximum on each purchase.
class Character final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<Character>& fields);

  SquadJoiner* Joiner() const { return _joiner.Get(); }
  NavMeshMovement* Movement() const { return _movement.Get(); }
  game::Damageable* Damageable1() const { return _damageable1.Get(); }
  AI* AI1() const { return _ai1.Get(); }
  Gun* Gun1() const { return _gun1.Get(); }
  CurrencyCollector* Collector() const { return _collector.Get(); }

  /// The template's maximum plus the bonus, at full health; no bonus for none.
  void ApplyHealthUpgrade(AddSquadHealth* value);
  void ApplyDamageUpgrade(AddDamage* value);
  /// Holds a member still (true); a free character is left alone (false).
  bool TryBlockMovement();
  void ResumeMovement();

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  bool IsInSquad() const;
  void OnJoined(Squad& squad);
  void OnDied();

  // Authored.
  engine::Handle<ShopItem> _damageUpgrade;
  engine::Handle<ShopItem> _healthUpgrade;

  // Taken from this object on creation.
  engine::Handle<SquadJoiner> _joiner;
  engine::Handle<NavMeshMovement> _movement;
  engine::Handle<game::Damageable> _damageable1;
  engine::Handle<AI> _ai1;
  engine::Handle<Gun> _gun1;
  engine::Handle<CurrencyCollector> _collector;

  int _defaultMaxHp = 0;
  std::unique_ptr<UpgradeContainer<AddSquadHealth>> _healthUpgradeContainer;
  std::unique_ptr<UpgradeContainer<AddDamage>> _damageUpgradeContainer;
  engine::ListenerToken _onDeath;
  engine::ListenerToken _onJoined;
};

}  // namespace game
