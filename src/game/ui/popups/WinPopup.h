#pragma once

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/economy/CurrencyReward.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Text;
}

namespace game {

/// The popup of a won level. It pays the earned and the fixed reward as it opens and moves on
/// to the next level from its button or, when authored so, by itself after a few seconds of
/// real time (the game's clock may be stopped behind it).
class WinPopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<WinPopup>& fields);

  /// Called by the game screen right after the popup is created: shows the fixed reward,
  /// starts the exit timer and pays both rewards.
  void Initialize(const CurrencyReward& reward);
  /// Stops the exit timer, counts the passed level, closes and raises NextLevel.
  void NextLevel();
  /// Raises Restart and closes.
  void RestartLevel();

  /// The reward handed over by Initialize.
  const CurrencyReward& Reward() const { return _reward; }

 private:
  bool _needExitTime = false;
  float _exitTime = 2.0f;
  engine::Handle<engine::Text> _cointsCount;
  CurrencyReward DefaultReward;
  CurrencyReward _reward;
  engine::RoutineHandle _exitTimer;
};

}  // namespace game
