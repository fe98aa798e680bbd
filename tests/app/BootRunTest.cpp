/*
 * Starts the program twice on one save and checks that the consent popup opens on the first start
 * alone. The fixture counts popups through a subscription, and the demo bot plays the part of the
 * user.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/demo/DemoBot.h"
#include "game/core/events/EventDisposal.h"
#include "game/levels/LevelManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/popups/LicensePopup.h"
#include "game/ui/screens/BaseScreen.h"
#include "support/ProgramStart.h"
#include "support/TempDir.h"

namespace {

// Headless starts of the program's default scene, the boot scene, on one save.
class BootRun : public testing::Test {
 protected:
  void SetUp() override {
    game::AddTo(game::BaseScreen::PopupOpened.Add([this](game::Popup* popup) {
                  if (dynamic_cast<game::LicensePopup*>(popup)) ++consentsAsked;
                }),
                subscriptions);
  }
  void TearDown() override {
    // Static state outlives a test, so it is reset here for the next one.
    game::LevelManager::ResetStaticStateForTests();
    game::VariableTracker::ResetForTests();
  }

  test::TempDir dir;
  // Holds the PopupOpened subscription, whose handler captures this fixture.
  game::EventDisposal subscriptions;
  int consentsAsked = 0;
};

TEST_F(BootRun, TheBotAcceptsTheConsentOfAFreshSaveWithItsFingerAndTheNextStartIsNotAsked) {
  test::StartProgram(dir / "save.db");
  nlohmann::json result = app::RunDemoHeadless("Loader", 120);
  EXPECT_EQ(result["scene"], "Game") << result;
  EXPECT_EQ(result["levelNumber"], 1) << result;
  EXPECT_EQ(consentsAsked, 1);
  // The fallback is 0, so reading 1 proves that the acceptance was stored.
  EXPECT_EQ(game::SaveSystem::Load(game::LicensePopup::AcceptKey, 0), 1);

  // The same file again; the count is not reset, so staying at 1 means no second popup.
  test::StartProgram(dir / "save.db");
  result = app::RunDemoHeadless("Loader", 3);
  EXPECT_EQ(result["scene"], "Game") << "the consent given, the game scene is up within frames: " << result;
  EXPECT_EQ(consentsAsked, 1) << "not asked again";
}

}  // namespace
