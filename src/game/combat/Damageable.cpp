#include "game/combat/Damageable.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundPlayer.h"
#include "game/combat/DamagablesEffect.h"
#include "game/meta/tracking/TrackableKeys.h"
#include "game/meta/tracking/VariableTracker.h"

namespace game {
namespace {

using Registry = std::array<std::vector<Damageable*>, 3>;

// Per side: every enabled Damageable, and the alive ones among them. Lists
// keep their order, since the nearest-target rule lets the earlier entry win ties.
Registry& AllByTeam() {
  static Registry registry;
  return registry;
}
Registry& LivedByTeam() {
  static Registry registry;
  return registry;
}

std::size_t IndexOf(DamageableTeam team) {
  const auto index = static_cast<std::size_t>(team);
  if (index >= std::tuple_size_v<Registry>) throw std::out_of_range("team");
  return index;
}

std::vector<Damageable*>& ListOf(Registry& registry, DamageableTeam team) { return registry[IndexOf(team)]; }

// A sum of hit points that does not fit an int stops at its limit instead of
// wrapping (a huge heal must not read as a kill); the HP setter clamps the rest.
int Saturated(long long value) {
  return static_cast<int>(std::clamp<long long>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

const std::string& EnemyKillsKey() {
  static const std::string key(Damageable::EnemyKillsAnalyticsKey);
  return key;
}

void Erase(std::vector<Damageable*>& list, Damageable* item) {
  auto found = std::find(list.begin(), list.end(), item);
  if (found != list.end()) list.erase(found);
}

Damageable::List OpponentsIn(const Registry& registry, DamageableTeam team) {
  const auto& players = registry[static_cast<std::size_t>(DamageableTeam::Player)];
  const auto& enemies = registry[static_cast<std::size_t>(DamageableTeam::Enemy)];
  switch (team) {
    case DamageableTeam::Player:
      return Damageable::List(&enemies);
    case DamageableTeam::Enemy:
      return Damageable::List(&players);
    case DamageableTeam::Neitral: {
      std::vector<Damageable*> everyone;
      everyone.reserve(players.size() + enemies.size());
      everyone.insert(everyone.end(), players.begin(), players.end());
      everyone.insert(everyone.end(), enemies.begin(), enemies.end());
      return Damageable::List(std::move(everyone));
    }
  }
  throw std::out_of_range("team");
}

}  // namespace

SE_CLASS(Damageable, engine::Component);
SE_TRACKABLE(Damageable::EnemyKillsAnalyticsKey);

void Damageable::Events::DeclareFields(engine::FieldList<Events>& fields) {
  fields.Add("OnTakeDamage", &Events::OnTakeDamage)
      .Add("OnHeal", &Events::OnHeal)
      .Add("OnDead", &Events::OnDead)
      .Add("OnAlive", &Events::OnAlive);
}

void Damageable::DeclareFields(engine::FieldList<Damageable>& fields) {
  fields.Add("_team", &Damageable::_team)
      .Add("_isImmortal", &Damageable::_isImmortal)
      .Add("_maxHp", &Damageable::_maxHp)
      .Add("_events", &Damageable::_events);
}

void Damageable::SetMAXHp(int value) {
  const int old = _maxHp;
  _maxHp = value;
  _maxHPChanged.Invoke(value - old);
}

void Damageable::SetHP(int value) {
  int target = value > _maxHp || IsImmortal() ? _maxHp : value;
  target = std::max(target, 0);
  // Compared after clamping, so a hit on the dead (or on an immortal bar) reports no change.
  if (target == _hp) return;
  if (target < _hp) {
    _takeDamage.Invoke(_hp - target);
    OnTakeDamageGlobal.Invoke(*this);
    _events.OnTakeDamage.Invoke();
  }
  _hp = target;
  _onHPChange.Invoke(target);
  OnTakeDamageGlobal.Invoke(*this);
}

void Damageable::SetCurrentTeam(Team team) {
  if (team == _team) return;
  IndexOf(team);
  // Only what is listed moves: a disabled one joins its new side's lists when enabled.
  if (_isAddedToAll) {
    Erase(ListOf(AllByTeam(), _team), this);
    ListOf(AllByTeam(), team).push_back(this);
  }
  if (_isAddedToLived) {
    Erase(ListOf(LivedByTeam(), _team), this);
    ListOf(LivedByTeam(), team).push_back(this);
  }
  _team = team;
}

void Damageable::SetAlive(bool alive) {
  // The state is stored last: a death handler (a squad character moving to
  // Neitral) still reads the object as alive.
  if (alive) {
    _onAlive.Invoke();
    _events.OnAlive.Invoke();
    _onAliveDamagable.Invoke(*this);
    AddToLived();
  } else {
    _onDeath.Invoke();
    _events.OnDead.Invoke();
    _onDeathDamagable.Invoke(*this);
    RemoveFromLived();
  }
  _isAlive = alive;
}

void Damageable::DealDamage(int value, Team team, DamageParameters damageParameters) {
  if (IsImmortal()) return;
  if (team != Team::Neitral && team == _team) return;
  if (CurrentTeam() == Team::Enemy) SoundPlayer::PlaySoundFx("EnemyHit");
  for (const auto& effect : _damagablesEffects) {
    if (DamagablesEffect* live = effect.Get()) live->TakeDamage(value, team, damageParameters);
  }
  SetHP(Saturated(static_cast<long long>(HP()) - value));
  if (HP() == 0 && IsAlive()) Die();
}

void Damageable::Die() {
  if (CurrentTeam() == Team::Enemy) {
    SoundPlayer::PlaySoundFx("EnemyDie");
    VariableTracker::AddValue(EnemyKillsKey(), 1);
  }
  SetAlive(false);
}

void Damageable::Heal(int value, Team team) {
  if (team != _team) return;
  _onHeal.Invoke(value);
  SetHP(Saturated(static_cast<long long>(HP()) + value));
}

void Damageable::Revive() {
  _hp = _maxHp;
  SetAlive(true);
}

void Damageable::Kill() { DealDamage(HP(), Team::Neitral, {}); }

Damageable::List Damageable::GetAllAllivedEnemysOfTeam(Team team) { return OpponentsIn(LivedByTeam(), team); }

Damageable::List Damageable::GetAllDamageablesOfTeam(Team team) { return OpponentsIn(AllByTeam(), team); }

Damageable::List Damageable::GetAll(Team team) { return List(&ListOf(AllByTeam(), team)); }

void Damageable::Awake() {
  for (DamagablesEffect* effect : gameObject().GetComponents<DamagablesEffect>()) _damagablesEffects.emplace_back(effect);
  Revive();
  OnAwake();
}

void Damageable::OnEnable() {
  if (!_isAddedToAll) {
    ListOf(AllByTeam(), _team).push_back(this);
    _isAddedToAll = true;
  }
  OnCreate.Invoke(*this);
  VariableTracker::BindKey(EnemyKillsKey());
  if (IsAlive()) AddToLived();
}

void Damageable::OnDisable() {
  RemoveFromLived();
  if (_isAddedToAll) {
    Erase(ListOf(AllByTeam(), _team), this);
    _isAddedToAll = false;
  }
  OnDestroy.Invoke(*this);
}

void Damageable::AddToLived() {
  // Only an enabled one is listed alive; enabling lists it then.
  if (_isAddedToLived || !_isAddedToAll) return;
  ListOf(LivedByTeam(), _team).push_back(this);
  _isAddedToLived = true;
}

void Damageable::RemoveFromLived() {
  if (!_isAddedToLived) return;
  Erase(ListOf(LivedByTeam(), _team), this);
  _isAddedToLived = false;
}

}  // namespace game
