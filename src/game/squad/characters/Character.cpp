#include "game/squad/characters/Character.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/cart/NavMeshMovement.h"
#include "game/combat/Damageable.h"
#include "game/combat/ai/AI.h"
#include "game/combat/guns/Gun.h"
#include "game/economy/CurrencyCollector.h"
#include "game/economy/ShopItem.h"
#include "game/squad/SquadJoiner.h"
#include "game/squad/SquadPositions.h"

namespace game {
namespace {

// Takes the component of class T on `owner`, saying so once when there is none: the
// character then goes on without what it does.
template <class T>
engine::Handle<T> Take(const Character& owner, const char* what) {
  T* found = owner.gameObject().GetComponent<T>();
  if (!found) spdlog::error("{} has no {}: the character goes on without it", owner.Describe(), what);
  return engine::Handle<T>(found);
}

void Switch(engine::Component* component, bool enabled) {
  if (component) component->SetEnabled(enabled);
}

}  // namespace

SE_CLASS(Character, engine::Component);

void Character::DeclareFields(engine::FieldList<Character>& fields) {
  fields.AddRequired("DamageUpgrade", &Character::_damageUpgrade)
      .AddRequired("HealthUpgrade", &Character::_healthUpgrade);
}

void Character::Awake() {
  _joiner = Take<SquadJoiner>(*this, "SquadJoiner");
  _movement = Take<NavMeshMovement>(*this, "NavMeshMovement");
  _damageable1 = Take<game::Damageable>(*this, "Damageable");
  _ai1 = Take<AI>(*this, "AI");
  _gun1 = Take<Gun>(*this, "Gun");
  _collector = Take<CurrencyCollector>(*this, "CurrencyCollector");

  // Owned here, so their subscriptions end with the character.
  _healthUpgradeContainer = _healthUpgrade->GetContainer<AddSquadHealth>();
  _damageUpgradeContainer = _damageUpgrade->GetContainer<AddDamage>();
  _healthUpgradeContainer->Upgraded.Add(this, &Character::ApplyHealthUpgrade);
  _damageUpgradeContainer->Upgraded.Add(this, &Character::ApplyDamageUpgrade);

  // Money is picked up only by squad members.
  Switch(Collector(), false);
}

void Character::OnEnable() {
  if (game::Damageable* damageable = Damageable1()) _onDeath = damageable->OnDeath().Add(this, &Character::OnDied);
  if (SquadJoiner* joiner = Joiner()) _onJoined = joiner->JoinedToSquad().Add(this, &Character::OnJoined);
}

void Character::OnDisable() {
  if (game::Damageable* damageable = Damageable1()) damageable->OnDeath().Remove(_onDeath);
  if (SquadJoiner* joiner = Joiner()) joiner->JoinedToSquad().Remove(_onJoined);
}

void Character::Start() {
  if (game::Damageable* damageable = Damageable1()) _defaultMaxHp = damageable->MAXHp();
  // A ladder of the wrong kind failed Awake (and said so): the character goes without bonuses.
  if (_healthUpgradeContainer) ApplyHealthUpgrade(_healthUpgradeContainer->CurrentUpgrade());
  if (_damageUpgradeContainer) ApplyDamageUpgrade(_damageUpgradeContainer->CurrentUpgrade());
  // Members the squad made are in it already and keep walking and fighting.
  if (!IsInSquad()) {
    Switch(Movement(), false);
    Switch(AI1(), false);
  }
}

void Character::FixedUpdate() {
  NavMeshMovement* movement = Movement();
  if (!movement || !IsInSquad()) return;
  movement->SetTargetPoint(SquadPositions::GetDestanationPoint(*Joiner()));
}

void Character::ApplyHealthUpgrade(AddSquadHealth* value) {
  game::Damageable* damageable = Damageable1();
  if (!damageable) return;
  // From the template's maximum each time, so no bonus is ever added twice.
  damageable->SetMAXHp(_defaultMaxHp + (value ? value->AddedHealth : 0));
  damageable->Revive();
}

void Character::ApplyDamageUpgrade(AddDamage* value) {
  if (Gun* gun = Gun1()) gun->SetAdditionDamage(value ? value->AddedDamage : 0);
}

bool Character::TryBlockMovement() {
  if (!IsInSquad()) return false;
  Switch(Movement(), false);
  return true;
}

void Character::ResumeMovement() { Switch(Movement(), true); }

bool Character::IsInSquad() const {
  const SquadJoiner* joiner = Joiner();
  return joiner && joiner->AttachedSquad();
}

void Character::OnJoined(Squad&) {
  Switch(Collector(), true);
  Switch(Movement(), true);
  Switch(AI1(), true);
}

void Character::OnDied() {
  if (SquadJoiner* joiner = Joiner()) {
    joiner->Detach();
    // Never to be recruited again.
    joiner->SetEnabled(false);
  }
  // The movement keeps heading for the last slot it was given, and stops there.
  Switch(Gun1(), false);
}

}  // namespace game
