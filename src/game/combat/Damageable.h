#pragma once

#include <cstddef>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/scene/Component.h"
#include "game/combat/DamageableTeam.h"
#include "game/combat/IDamageParameter.h"

namespace game {

class DamagablesEffect;

/// Anything that can be hit: squad characters, free characters, the cart,
/// doors, enemies. Hit points stay within 0..MAXHp; a hit from the victim's
/// own side is ignored, one from Neitral always lands (unless immortal).
///
/// Every enabled Damageable is listed under its side, and while alive also in
/// the alive registry, so that gunners and enemies find opponents without
/// searching the scene. It leaves both when disabled, which destruction and the
/// world's end always run first, so a listed one is always a live component.
/// Main thread only.
class Damageable : public engine::Component {
 public:
  using Team = DamageableTeam;

  /// Lists bound in content.
  struct Events {
    engine::CallbackList OnTakeDamage;
    /// Nothing raises it: healing raises only the OnHeal notification.
    engine::CallbackList OnHeal;
    engine::CallbackList OnDead;
    engine::CallbackList OnAlive;
    static void DeclareFields(engine::FieldList<Events>& fields);
  };

  /// What a registry query returns: a registry list read in place (valid until
  /// the next registry change, so not to be held across a hit), or, for the
  /// opponents of Neitral, a list of its own.
  class List {
   public:
    List() = default;
    /// Reads `shared` in place.
    explicit List(const std::vector<Damageable*>* shared) : _shared(shared) {}
    explicit List(std::vector<Damageable*>&& own) : _own(std::move(own)) {}

    std::span<Damageable* const> Items() const { return _shared ? *_shared : _own; }
    auto begin() const { return Items().begin(); }
    auto end() const { return Items().end(); }
    std::size_t size() const { return Items().size(); }
    bool empty() const { return Items().empty(); }
    Damageable* operator[](std::size_t index) const { return Items()[index]; }

   private:
    const std::vector<Damageable*>* _shared = nullptr;
    std::vector<Damageable*> _own;
  };

  static constexpr std::string_view EnemyKillsAnalyticsKey = "Enemy Kills";

  /// Raised when any Damageable is enabled, disabled, or its hit points change
  /// (a loss raises OnTakeDamageGlobal once more, before the new value is stored).
  static inline engine::Listeners<Damageable&> OnCreate;
  static inline engine::Listeners<Damageable&> OnDestroy;
  static inline engine::Listeners<Damageable&> OnTakeDamageGlobal;

  static void DeclareFields(engine::FieldList<Damageable>& fields);

  /// Setting it raises MaxHPChanged (new - old) and leaves HP alone: call
  /// Revive for a full bar.
  int MAXHp() const { return _maxHp; }
  void SetMAXHp(int value);
  int HP() const { return _hp; }
  /// Clamped to 0..MAXHp; an immortal one snaps back to MAXHp.
  void SetHP(int value);
  Team CurrentTeam() const { return _team; }
  /// Moves it between the lists of both registries.
  void SetCurrentTeam(Team team);
  bool IsImmortal() const { return _isImmortal; }
  void SetImmortal(bool immortal) { _isImmortal = immortal; }
  bool IsAlive() const { return _isAlive; }
  /// Raises the life notifications on every write, even of the current state;
  /// their handlers still read the old state.
  void SetAlive(bool alive);

  /// The one way damage arrives. `team` is the attacker's side.
  virtual void DealDamage(int value, Team team, DamageParameters damageParameters);
  /// Only a healer of exactly the same side heals.
  virtual void Heal(int value, Team team);
  /// Full hit points without HP notifications, then alive.
  virtual void Revive();
  /// A Neitral hit of the whole HP: an immortal one survives it.
  void Kill();

  /// The alive opponents of `team`: Enemy for Player, Player for Enemy, and
  /// for Neitral a new list of Player then Enemy. std::out_of_range naming
  /// "team" for a value outside the sides.
  static List GetAllAllivedEnemysOfTeam(Team team);
  /// The enabled opponents of `team`, by the same rule, alive or not.
  static List GetAllDamageablesOfTeam(Team team);
  /// The enabled members of `team` itself.
  static List GetAll(Team team);

  engine::Listeners<int>& OnHPChange() { return _onHPChange; }
  engine::Listeners<int>& MaxHPChanged() { return _maxHPChanged; }
  /// HP lost, before the new value is stored.
  engine::Listeners<int>& TakeDamage() { return _takeDamage; }
  engine::Listeners<int>& OnHeal() { return _onHeal; }
  engine::Listeners<>& OnDeath() { return _onDeath; }
  engine::Listeners<>& OnAlive() { return _onAlive; }
  /// After OnDeath / OnAlive.
  engine::Listeners<Damageable&>& OnDeathDamagable() { return _onDeathDamagable; }
  engine::Listeners<Damageable&>& OnAliveDamagable() { return _onAliveDamagable; }
  Events& Callbacks() { return _events; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// After the first Revive, for subclasses.
  virtual void OnAwake() {}

 private:
  void AddToLived();
  void RemoveFromLived();
  /// The death that a hit bringing HP to 0 causes.
  void Die();

  Team _team = Team::Player;
  bool _isImmortal = false;
  int _maxHp = 0;
  Events _events;
  bool _isAlive = false;
  int _hp = 0;
  std::vector<engine::Handle<DamagablesEffect>> _damagablesEffects;
  bool _isAddedToLived = false;
  bool _isAddedToAll = false;

  engine::Listeners<int> _onHPChange;
  engine::Listeners<int> _maxHPChanged;
  engine::Listeners<int> _takeDamage;
  engine::Listeners<int> _onHeal;
  engine::Listeners<> _onDeath;
  engine::Listeners<> _onAlive;
  engine::Listeners<Damageable&> _onDeathDamagable;
  engine::Listeners<Damageable&> _onAliveDamagable;
};

}  // namespace game
