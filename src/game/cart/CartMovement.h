#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/time/Routine.h"
#include "game/core/events/EventDisposal.h"

namespace game {

class Damageable;
class MoveToPath;
class PlayerZone;

/// Starts and stops the cart on its route: it rolls from the start of play, stops while the
/// squad is outside StopModeCirle and, after every hit, for OnTakeDamageStoppedTime seconds.
class CartMovement final : public engine::Component {
 public:
  /// The cart movement created last, while it lives.
  static CartMovement* Instance() { return _instance.Get(); }

  engine::Handle<PlayerZone> StopModeCirle;
  float OnTakeDamageStoppedTime = 1;

  bool IsStunned() const { return static_cast<bool>(_stunTimer); }

  static void DeclareFields(engine::FieldList<CartMovement>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnGameStarted();
  void OnPlayerEnter();
  void OnPlayerExit();
  void OnTakeDamage(int amount);
  void OnDeath();
  bool IsAlive() const;
  /// Alive, not stunned, in play: when the zone may move the cart.
  bool IsFree() const;

  static inline engine::Handle<CartMovement> _instance;

  engine::Handle<Damageable> _damageable;
  engine::Handle<MoveToPath> _movement;
  engine::RoutineHandle _stunTimer;
  bool _isGameStarted = false;
  EventDisposal _dispose;
  engine::ListenerToken _takeDamageToken;
  engine::ListenerToken _deathToken;
  engine::ListenerToken _enterToken;
  engine::ListenerToken _exitToken;
};

}  // namespace game
