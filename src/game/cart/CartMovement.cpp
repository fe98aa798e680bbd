/*
 * Decides when the cart rolls and when it stands, and passes that on to MoveToPath as start and
 * stop calls. While enabled it listens to the StartGame event, the player zone and the cart's own
 * Damageable. Zone changes count only while the cart is alive, unstunned and in play. A hit stops
 * the cart and starts a timed stun, and the zone is asked again when that ends.
 */
#include "game/cart/CartMovement.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/cart/MoveToPath.h"
#include "game/cart/PlayerZone.h"
#include "game/combat/Damageable.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"

namespace game {

SE_CLASS(CartMovement, engine::Component);

void CartMovement::DeclareFields(engine::FieldList<CartMovement>& fields) {
  fields.AddRequired("StopModeCirle", &CartMovement::StopModeCirle)
      .Add("OnTakeDamageStoppedTime", &CartMovement::OnTakeDamageStoppedTime);
}

void CartMovement::Awake() {
  _instance = this;
  _movement = gameObject().GetComponent<MoveToPath>();
  _damageable = gameObject().GetComponent<Damageable>();
  if (!_movement) spdlog::error("{} has no MoveToPath on its object: the cart never moves", Describe());
}

void CartMovement::OnEnable() {
  if (Damageable* damageable = _damageable.Get()) {
    _takeDamageToken = damageable->TakeDamage().Add(this, &CartMovement::OnTakeDamage);
    _deathToken = damageable->OnDeath().Add(this, &CartMovement::OnDeath);
  }
  AddTo(EventManager::Add(GameStatesEM::StartGame, this, &CartMovement::OnGameStarted), _dispose);
  if (PlayerZone* zone = StopModeCirle.Get()) {
    _enterToken = zone->Events.PlayerEnter.AddListener(*this, [this] { OnPlayerEnter(); });
    _exitToken = zone->Events.PlayerExit.AddListener(*this, [this] { OnPlayerExit(); });
  }
}

void CartMovement::OnDisable() {
  if (Damageable* damageable = _damageable.Get()) {
    damageable->TakeDamage().Remove(_takeDamageToken);
    damageable->OnDeath().Remove(_deathToken);
  }
  _dispose.Dispose();
  // Deactivating the object ends the routine anyway; a stun must not outlive it as a stale handle.
  if (_stunTimer) StopRoutine(_stunTimer);
  _stunTimer = {};
  if (PlayerZone* zone = StopModeCirle.Get()) {
    zone->Events.PlayerEnter.RemoveListener(_enterToken);
    zone->Events.PlayerExit.RemoveListener(_exitToken);
  }
}

// A cart without a Damageable counts as alive, so it can still be moved.
bool CartMovement::IsAlive() const {
  const Damageable* damageable = _damageable.Get();
  return !damageable || damageable->IsAlive();
}

bool CartMovement::IsFree() const { return IsAlive() && !IsStunned() && _isGameStarted; }

void CartMovement::OnGameStarted() {
  // The zone reports only changes, so the cart rolls from the start wherever the squad is.
  if (MoveToPath* movement = _movement.Get()) movement->StartMovement();
  _isGameStarted = true;
}

void CartMovement::OnPlayerEnter() {
  // A return to the zone during a stun is dropped here; the end of the stun checks the zone
  // itself.
  if (!IsFree()) return;
  if (MoveToPath* movement = _movement.Get()) movement->StartMovement();
}

void CartMovement::OnPlayerExit() {
  if (!IsFree()) return;
  if (MoveToPath* movement = _movement.Get()) movement->StopMovement();
}

// With a stop time of 1 s, hits at 0 s and 0.6 s hold the cart until 1.6 s, because the second hit
// cancels the first timer.
void CartMovement::OnTakeDamage(int /*amount*/) {
  // Every hit restarts the full stop; what the zone says at its end decides.
  if (_stunTimer) StopRoutine(_stunTimer);
  if (MoveToPath* movement = _movement.Get()) movement->StopMovement();
  _stunTimer = StartRoutine(engine::Sequence()
                                .Wait(engine::Wait::Seconds(OnTakeDamageStoppedTime))
                                .Then([this] {
                                  // Cleared before the checks, so the stun is over even if the
                                  // cart stays put, and later zone changes count again.
                                  _stunTimer = {};
                                  const PlayerZone* zone = StopModeCirle.Get();
                                  MoveToPath* movement = _movement.Get();
                                  // Life is checked again because the cart may have died during
                                  // the stun, and the start of play because a hit may come before
                                  // it.
                                  if (zone && zone->IsPlayerInZone() && IsAlive() && _isGameStarted && movement) {
                                    movement->StartMovement();
                                  }
                                }));
}

void CartMovement::OnDeath() {
  // A running stun timer is left alone: when it ends, the IsAlive check keeps a dead cart from
  // starting again.
  if (MoveToPath* movement = _movement.Get()) movement->StopMovement();
}

}  // namespace game
