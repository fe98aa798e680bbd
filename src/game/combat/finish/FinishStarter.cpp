/*
 * Runs the finish from the end of the cart's route to the win. While enabled it listens to the
 * cart's CompletedPath, which leads to StartFinish, and to the WaveEnded event of its waves, which
 * leads to a count and finally to Win. The waves are kept disabled from Awake until StartFinish
 * enables them together. Cart and wave tokens are taken in OnEnable and given back in OnDisable,
 * and SetCart moves the cart's subscription on its own.
 */
#include "game/combat/finish/FinishStarter.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/Cart.h"
#include "game/combat/Damageable.h"
#include "game/combat/finish/EnemyWave.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/Player.h"
#include "game/squad/MovementScreenBorder.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadMovement.h"
#include "game/squad/TorsionInputProvider.h"

namespace game {

SE_CLASS(FinishStarter, engine::Component);

void FinishStarter::Callbacks::DeclareFields(engine::FieldList<Callbacks>& fields) {
  fields.Add("OnStartedFinish", &Callbacks::OnStartedFinish).Add("OnWin", &Callbacks::OnWin);
}

void FinishStarter::DeclareFields(engine::FieldList<FinishStarter>& fields) {
  fields.Add("PlayerSquadMovement", &FinishStarter::PlayerSquadMovement)
      .Add("Waves", &FinishStarter::Waves)
      .Add("Cart", &FinishStarter::_cart)
      .Add("Events", &FinishStarter::Events)
      .Method("StartFinish", &FinishStarter::StartFinish);
}

void FinishStarter::Awake() {
  // Enabling a wave is what starts it, so none may run before the finish.
  for (const auto& wave : Waves) {
    if (EnemyWave* w = wave.Get()) w->SetEnabled(false);
  }
}

void FinishStarter::OnEnable() {
  SubscribeCart();
  _waveTokens.clear();
  for (const auto& wave : Waves) {
    EnemyWave* w = wave.Get();
    // A missing wave still gets an empty token, so _waveTokens stays parallel to Waves and
    // OnDisable can pair them by index.
    _waveTokens.push_back(w ? w->Events.WaveEnded.AddListener(*this, [this] { WaveEnded(); }) : engine::ListenerToken{});
  }
}

void FinishStarter::OnDisable() {
  UnsubscribeCart();
  for (std::size_t i = 0; i < Waves.size() && i < _waveTokens.size(); ++i) {
    if (EnemyWave* w = Waves[i].Get()) w->Events.WaveEnded.RemoveListener(_waveTokens[i]);
  }
  _waveTokens.clear();
}

void FinishStarter::SetCart(game::Cart* cart) {
  // The token belongs to the old cart, so it has to be given back before _cart changes. While this
  // component is off, OnEnable does the subscribing later.
  UnsubscribeCart();
  _cart = cart;
  if (IsActiveAndEnabled()) SubscribeCart();
}

void FinishStarter::SubscribeCart() {
  if (game::Cart* cart = _cart.Get()) _cartToken = cart->Events.CompletedPath.AddListener(*this, [this] { StartFinish(); });
}

void FinishStarter::UnsubscribeCart() {
  if (game::Cart* cart = _cart.Get()) cart->Events.CompletedPath.RemoveListener(_cartToken);
  _cartToken = {};
}

// The authored squad wins. Otherwise the player's is looked up on each call, and the result is
// null if there is no player, squad or movement.
SquadMovement* FinishStarter::Squad() const {
  if (SquadMovement* movement = PlayerSquadMovement.Get()) return movement;
  const Player* player = Player::Instance();
  const game::Squad* squad = player ? player->AttachedSquad() : nullptr;
  return squad ? squad->Movement() : nullptr;
}

void FinishStarter::StartFinish() {
  if (SquadMovement* movement = Squad()) {
    engine::Transform& squad = movement->transform();
    const glm::vec3 at = squad.Position();
    // Only z changes: a squad at (2, 0, 50) with this object at z 80 moves to (2, 0, 80).
    squad.SetPosition({at.x, at.y, transform().Position().z});
    if (auto* border = movement->gameObject().GetComponent<MovementScreenBorder>()) {
      border->SetEnabled(true);
    } else {
      spdlog::warn("{}: the squad has no MovementScreenBorder, so nothing keeps it on screen", Describe());
    }
  } else {
    spdlog::warn("{}: no squad to put on the finish line", Describe());
  }
  if (game::Cart* cart = _cart.Get()) cart->OnFinishStarted();
  for (const auto& wave : Waves) {
    if (EnemyWave* w = wave.Get()) w->SetEnabled(true);
  }
  Events.OnStartedFinish.Invoke();
  FinishStarted.Invoke();
}

void FinishStarter::WaveEnded() {
  // With three waves the third call makes 3 >= 3 and wins.
  if (++_completedWavesCount >= static_cast<int>(Waves.size())) Win();
}

void FinishStarter::Win() {
  Events.OnWin.Invoke();
  if (game::Cart* cart = _cart.Get()) {
    if (game::Damageable* damageable = cart->Damageable()) damageable->SetImmortal(true);
  }
  const GameLogic* logic = GameLogic::Instance();
  // A loss under way holds back only the game-wide Win event; OnWin and the cart's immortality
  // have already happened.
  if (logic && logic->IsLoseInProgress()) return;
  EventManager::Invoke(MainEnumEvent::Win);
}

}  // namespace game
