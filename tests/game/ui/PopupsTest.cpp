/*
 * Checks how a screen opens, stacks and closes popups together with their backgrounds. A test asks
 * for a popup by name, by type or through an event, steps the stage so that it gets created, then
 * compares the screen's popup and panel lists, its child objects and the callback counts. The
 * lists change as soon as a popup closes, while objects and animations need further frames, so
 * where a test steps decides what it proves. The parameterised suite covers lookups that throw.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <ostream>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/PointerEventData.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/CurrencyReward.h"
#include "game/ui/PopupStage.h"
#include "game/ui/UiProbes.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/PopupBackground.h"

namespace {

using game::BaseScreen;
using game::Popup;
using game::PopupBackground;
using gametest::ProbePopup;

// The screen is used through its BaseScreen interface. Members are destroyed in reverse order, so
// disposal goes before the stage and its world.
struct Popups : ::testing::Test {
  gametest::PopupStage stage;
  BaseScreen& screen = stage.screen;
  game::EventDisposal disposal;

  // Opens by name and runs the frame that creates it.
  Popup& Open(const std::string& name, std::function<void()> onClose = {},
              bool skipBlackButton = false) {
    // The empty braces stand for the callback that receives the popup. The popup exists only after
    // the Step, and the newest one is at the back of the list.
    screen.OpenPopup<Popup>(name, {}, std::move(onClose), skipBlackButton);
    stage.Step();
    return *screen.CurrentPopupsP().back().Get();
  }
  // Panels are in the same order as popups, so index 0 is the background of the lowest popup. An
  // index past the end throws instead of reading a stray element.
  PopupBackground& Background(std::size_t index) { return *screen.CurrentPanelsP().at(index).Get(); }
  // Calls the click handler directly, without any raycast, so a tap arrives even at a background
  // that no longer blocks raycasts.
  static void Tap(PopupBackground& background) {
    background.Button()->OnPointerClick(engine::PointerEventData{});
  }
  std::vector<std::string> ChildNames() const {
    std::vector<std::string> names;
    for (const auto& child : screen.gameObject().Children()) names.push_back(child->Name());
    return names;
  }
};

TEST_F(Popups, OpenInTheNextFrameEachOverItsOwnBackgroundAndStackInOrder) {
  std::vector<Popup*> announced;
  disposal.Add(BaseScreen::PopupOpened.Add([&](Popup* popup) { announced.push_back(popup); }));
  // Both requests are made in one frame, and the single Step below must serve both in call order.
  screen.OpenPopup<Popup>("First");
  screen.OpenPopup<Popup>("Second");
  EXPECT_TRUE(screen.CurrentPopupsP().empty());
  EXPECT_TRUE(ChildNames().empty()) << "nothing is created in the frame of the call";

  stage.Step();
  EXPECT_THAT(ChildNames(), ::testing::ElementsAre("Background (Clone)", "First (Clone)",
                                                   "Background (Clone)", "Second (Clone)"));
  ASSERT_EQ(screen.CurrentPopupsP().size(), 2u);
  ASSERT_EQ(screen.CurrentPanelsP().size(), 2u);
  Popup* first = screen.CurrentPopupsP()[0].Get();
  Popup* second = screen.CurrentPopupsP()[1].Get();
  EXPECT_EQ(first->gameObject().Name(), "First (Clone)");
  EXPECT_EQ(second->gameObject().Name(), "Second (Clone)");
  EXPECT_EQ(first->ParentScreen(), &screen);
  EXPECT_THAT(announced, ::testing::ElementsAre(first, second));
  EXPECT_EQ(BaseScreen::CurrentBackground(), &Background(1));
}

TEST_F(Popups, ClosingTheTopPopupRemovesOnlyItsBackgroundAndRestoresThePreviousOne) {
  Popup& first = Open("First");
  Open("Second");
  PopupBackground& firstBackground = Background(0);
  PopupBackground& secondBackground = Background(1);
  // Lets the first background finish dimming, so that the alpha stored next is a resting value
  // that can be compared at the end.
  stage.StepSeconds(0.5);
  const float dimmed = firstBackground.CanvasGroup()->Alpha();

  // The handle turns false once its object is destroyed, which the plain reference could not show.
  engine::Handle<PopupBackground> leaving = &secondBackground;
  // Popup and panel leave the lists during this call, but the background object lives on to fade.
  // That is why the checks up to the next StepSeconds can still use secondBackground.
  screen.CurrentPopupsP().back()->Close();
  EXPECT_EQ(screen.CurrentPopupsP().size(), 1u);
  EXPECT_EQ(screen.CurrentPopupsP().back().Get(), &first);
  EXPECT_EQ(screen.CurrentPanelsP().size(), 1u);
  EXPECT_EQ(BaseScreen::CurrentBackground(), &secondBackground)
      << "still the background created last, while it fades";
  EXPECT_FALSE(secondBackground.CanvasGroup()->BlocksRaycasts())
      << "a leaving background takes no taps";

  stage.StepSeconds(0.5);
  EXPECT_FALSE(leaving) << "the closed popup's background faded out and went";
  EXPECT_EQ(BaseScreen::CurrentBackground(), nullptr)
      << "the popup below does not get its background back as the current one";
  Open("Second");
  EXPECT_EQ(BaseScreen::CurrentBackground(), &Background(1));
  EXPECT_FLOAT_EQ(firstBackground.CanvasGroup()->Alpha(), dimmed);
  EXPECT_THAT(ChildNames(), ::testing::ElementsAre("Background (Clone)", "First (Clone)",
                                                   "Background (Clone)", "Second (Clone)"));
}

// Starts with three popups. The first Close leaves two and the repeat changes nothing; CloseMute
// on the same popup then calls onClose again and takes off the one below, leaving one. Second has
// no root to animate, so the counts change without stepping a frame.
TEST_F(Popups, CloseTwiceClosesOnceWhileCloseMuteAndFastClosePopEachTime) {
  Open("First");
  Open("Second");
  int closed = 0;
  Popup& third = Open("Second", [&] { ++closed; });
  third.Close();
  third.Close();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(screen.CurrentPopupsP().size(), 2u) << "the second Close pops nothing";

  third.CloseMute();
  EXPECT_EQ(closed, 2);
  EXPECT_EQ(screen.CurrentPopupsP().size(), 1u)
      << "CloseMute is not guarded and pops whichever popup is on top";
}

TEST_F(Popups, FastCloseDropsTheBackgroundWithoutItsFade) {
  Popup& first = Open("First");
  stage.StepSeconds(0.5);
  engine::Handle<PopupBackground> background = &Background(0);
  engine::Handle<Popup> popup = &first;
  int closed = 0;
  first.Callbacks().Closed.AddListener([&] { ++closed; });
  // No frame runs between this call and the next two checks, so the callback and the emptied panel
  // list must both come from the call itself. The objects are only expected to be gone after the
  // Step.
  screen.CloseCurrentFast();
  EXPECT_EQ(closed, 1) << "no hide animation";
  EXPECT_TRUE(screen.CurrentPanelsP().empty());
  stage.Step();
  EXPECT_FALSE(background);
  EXPECT_FALSE(popup);
}

TEST_F(Popups, ShowAndHideCallbacksFireOnceEachAfterTheRootsAnimation) {
  int opened = 0;
  int closed = 0;
  // Starting at -1 tells a callback that never ran from one that ran and saw a count of zero.
  int awakesWhenHandedOver = -1;
  int startsWhenHandedOver = -1;
  screen.OpenPopup<ProbePopup>(
      "First",
      [&](ProbePopup& popup) {
        awakesWhenHandedOver = popup.awakes;
        startsWhenHandedOver = popup.starts;
        popup.Callbacks().Opened.AddListener([&] { ++opened; });
      },
      [&] { ++closed; });
  // Two frames create the popup and start it, yet end well before the 0.2 s fade does, so Opened
  // must still be at zero. The half second that follows covers the rest of the fade.
  stage.Step(2);
  auto& popup = dynamic_cast<ProbePopup&>(*screen.CurrentPopupsP().back().Get());
  EXPECT_EQ(awakesWhenHandedOver, 1) << "handed over after its creation hook";
  EXPECT_EQ(startsWhenHandedOver, 0) << "and before its first frame";
  EXPECT_EQ(popup.starts, 1);
  EXPECT_EQ(opened, 0) << "Opened waits for the fade in";

  stage.StepSeconds(0.5);
  EXPECT_EQ(opened, 1);
  engine::Handle<Popup> alive = &popup;
  popup.Close();
  EXPECT_EQ(closed, 0) << "Closed waits for the fade out";
  stage.StepSeconds(0.5);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(alive);
}

// The Animated template's trigger fires after 0.5 s. Two frames are enough to start the popup and
// show its body but not to reach the trigger; another half second passes it.
TEST_F(Popups, AnAnimatorRootOpensWhenItsTriggerCompletesButStartsInTheFirstFrame) {
  int opened = 0;
  screen.OpenPopup<ProbePopup>("Animated", [&](ProbePopup& popup) {
    popup.Callbacks().Opened.AddListener([&] { ++opened; });
  });
  stage.Step(2);
  auto& popup = dynamic_cast<ProbePopup&>(*screen.CurrentPopupsP().back().Get());
  EXPECT_EQ(popup.starts, 1);
  EXPECT_TRUE(popup.gameObject().Find("Body")->ActiveSelf());
  EXPECT_EQ(opened, 0);
  stage.StepSeconds(0.5);
  EXPECT_EQ(opened, 1);
}

TEST_F(Popups, APopupWithoutARootOpensAtOnceAndSaysSo) {
  // Empties the captured log first, so that a message from earlier work cannot satisfy the check
  // at the end.
  engine::log::TakeCaptured();
  int opened = 0;
  screen.OpenPopup<Popup>(
      "Second", [&](Popup& popup) { popup.Callbacks().Opened.AddListener([&] { ++opened; }); });
  stage.Step(2);
  EXPECT_EQ(opened, 1);
  EXPECT_THAT(engine::log::TakeCaptured(),
              ::testing::Contains(::testing::HasSubstr("QUARNE ROOT IS NULL")));
}

// One lookup that must fail: name becomes the test's suffix, open makes the request, and message
// is the complete expected text, not a part of it.
struct FailureCase {
  const char* name;
  std::function<void(BaseScreen&)> open;
  const char* message;
};
// GoogleTest finds this by its name and argument type, and prints the case's name instead of its
// raw bytes.
void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

class PopupFailures : public Popups, public ::testing::WithParamInterface<FailureCase> {};

// The request must throw during the call, not in a later frame. The two steps afterwards show that
// no half-made request was left to create a popup or a background.
TEST_P(PopupFailures, FailBeforeAnythingIsCreated) {
  try {
    GetParam().open(screen);
    ADD_FAILURE() << "no failure";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()), GetParam().message);
  }
  stage.Step(2);
  EXPECT_TRUE(ChildNames().empty());
  EXPECT_TRUE(screen.CurrentPopupsP().empty());
  EXPECT_TRUE(screen.CurrentPanelsP().empty());
}

// The third case finds Second in the config but rejects it for being a plain Popup. The last one
// ignores the screen it is given and goes through the event, so the exception has to travel out of
// Invoke; this stage passes no extra popups, so WinPopup is not listed.
INSTANTIATE_TEST_SUITE_P(
    Lookups, PopupFailures,
    ::testing::Values(FailureCase{"NameNotInTheConfig",
                                  [](BaseScreen& s) { s.OpenPopup<Popup>("Nope"); },
                                  "Popup With Name Nope not exist in config"},
                      FailureCase{"TypeNotInTheConfig",
                                  [](BaseScreen& s) { s.OpenPopup<gametest::UnlistedPopup>(); },
                                  "Popup With Type gametest::UnlistedPopup not exist in config"},
                      FailureCase{"NameOfAnotherType",
                                  [](BaseScreen& s) { s.OpenPopup<ProbePopup>("Second"); },
                                  "Popup With Name Second is not a gametest::ProbePopup"},
                      FailureCase{"WinPopupNotInTheConfig",
                                  [](BaseScreen&) {
                                    game::EventManager::Invoke<game::CurrencyReward>(
                                        game::PopupsEnum::OpenWinPopup, {});
                                  },
                                  "Popup With Name WinPopup not exist in config"}),
    [](const auto& c) { return std::string(c.param.name); });

// Two listed popups are ProbePopups, First and Animated, so this also fixes that config order
// decides between them.
TEST_F(Popups, OpensTheFirstPopupOfATypeAndHandsItOver) {
  ProbePopup* handed = nullptr;
  screen.OpenPopup<ProbePopup>([&](ProbePopup& popup) { handed = &popup; });
  stage.Step();
  ASSERT_NE(handed, nullptr);
  EXPECT_EQ(handed->gameObject().Name(), "First (Clone)");
}

TEST_F(Popups, TheStartPopupClosesOnABackgroundTapAndStartsTheGame) {
  int started = 0;
  game::AddTo(game::EventManager::Add(game::GameStatesEM::StartGame, [&] { ++started; }), disposal);
  game::EventManager::Invoke(game::PopupsEnum::OpenStartGame);
  stage.Step();
  ASSERT_EQ(screen.CurrentPopupsP().size(), 1u);
  EXPECT_EQ(screen.CurrentPopupsP().back()->gameObject().Name(), "StartGamePopup (Clone)");
  PopupBackground& background = Background(0);
  // The first tap closes the popup and starts the game. The second reaches the same background
  // before any frame has run, so the object still exists, and it must not start the game again.
  Tap(background);
  Tap(background);
  EXPECT_EQ(started, 1);
  EXPECT_TRUE(screen.CurrentPopupsP().empty());
}

TEST_F(Popups, TheLosePopupIgnoresBackgroundTaps) {
  game::EventManager::Invoke(game::PopupsEnum::OpenLosePopup);
  stage.Step();
  Tap(Background(0));
  // Gives a close that was put off to a later frame the chance to show up before the popup is
  // counted.
  stage.Step();
  ASSERT_EQ(screen.CurrentPopupsP().size(), 1u);
  EXPECT_EQ(screen.CurrentPopupsP().back()->gameObject().Name(), "LosePopup (Clone)");
}

}  // namespace
