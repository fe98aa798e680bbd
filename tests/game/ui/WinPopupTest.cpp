#include <gtest/gtest.h>

#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/CurrencyReward.h"
#include "game/ui/PopupStage.h"
#include "game/ui/popups/WinPopup.h"

namespace {

TEST(WinPopup, TheGameScreenHandsItACopyOfTheRewardRaisedWithTheWin) {
  gametest::PopupStage stage({"WinPopup"});
  game::CurrencyReward reward;
  reward.Count = 7;
  game::EventManager::Invoke<game::CurrencyReward>(game::PopupsEnum::OpenWinPopup, reward);
  // The popup comes a frame later; what the raiser did with its value since does not matter.
  reward.Count = 0;
  stage.Step();

  ASSERT_EQ(stage.screen.CurrentPopupsP().size(), 1u);
  auto* popup = dynamic_cast<game::WinPopup*>(stage.screen.CurrentPopupsP().back().Get());
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup->Reward().Count, 7);
}

}  // namespace
