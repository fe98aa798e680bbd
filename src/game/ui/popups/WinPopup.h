#pragma once

#include "game/economy/CurrencyReward.h"
#include "game/ui/popups/Popup.h"

namespace game {

/// The popup of a won level; the game screen hands it the reward earned in the level.
class WinPopup final : public Popup {
 public:
  /// Called by the game screen right after the popup is created.
  void Initialize(const CurrencyReward& reward);
  /// The reward handed over by Initialize.
  const CurrencyReward& Reward() const { return _reward; }

 private:
  CurrencyReward _reward;
};

}  // namespace game
