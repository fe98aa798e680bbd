#include "game/ui/popups/WinPopup.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(WinPopup, Popup);

void WinPopup::Initialize(const CurrencyReward& reward) { _reward = reward; }

}  // namespace game
