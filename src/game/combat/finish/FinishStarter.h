#pragma once

#include <vector>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/Notification.h"

namespace game {

class Cart;
class EnemyWave;
class SquadMovement;

/// The level's finish fight. When the cart completes its route the squad is put on the
/// finish line (this object's z), kept on screen, and every wave starts at once; when every
/// wave has ended the cart becomes immortal and, unless a loss is under way, the level is won.
///
/// Put the waves on this object's children: a level torn down mid-fight then switches this
/// starter off before its waves, so the waves ending with it count for nothing.
class FinishStarter final : public engine::Component {
 public:
  struct Callbacks {
    engine::CallbackList OnStartedFinish;
    engine::CallbackList OnWin;
    static void DeclareFields(engine::FieldList<Callbacks>& fields);
  };

  /// Raised after any finish started, after Events.OnStartedFinish.
  static inline const Notification<> FinishStarted;

  /// The squad's movement; left empty, the player's squad at the start of the finish.
  engine::Handle<SquadMovement> PlayerSquadMovement;
  std::vector<engine::Handle<EnemyWave>> Waves;
  Callbacks Events;

  game::Cart* Cart() const { return _cart.Get(); }
  /// For a cart made while the level runs: the finish starts when this one completes its route.
  void SetCart(game::Cart* cart);
  int CompletedWavesCount() const { return _completedWavesCount; }

  void StartFinish();

  static void DeclareFields(engine::FieldList<FinishStarter>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void SubscribeCart();
  void UnsubscribeCart();
  void WaveEnded();
  void Win();
  SquadMovement* Squad() const;

  engine::Handle<game::Cart> _cart;
  engine::ListenerToken _cartToken;
  std::vector<engine::ListenerToken> _waveTokens;
  int _completedWavesCount = 0;
};

}  // namespace game
