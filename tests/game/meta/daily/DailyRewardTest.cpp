#include <chrono>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "game/economy/Currency.h"
#include "game/economy/EconomyStage.h"
#include "game/meta/daily/DailyReward.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/meta/daily/StickyFactorConfig.h"
#include "game/persistence/SaveSystem.h"

namespace {

using namespace std::chrono_literals;
using game::DailyReward;
using game::RealTimeTimer;

constexpr std::uint32_t kDay = 86400;

std::chrono::system_clock::time_point At(const char* text) { return *engine::ParseUtcTimestamp(text); }

// A calendar of seven days paying 10, 20 ... 70 coins, on a save of its own. Each run of the
// program is a new world, whose wall clock the test sets, over the save reopened.
struct Daily : testing::Test, gametest::EconomyStage {
  Daily() {
    coins = &Asset<game::Currency>("Currencies/Coins", "Currency");
    std::string days;
    for (int day = 1; day <= 7; ++day) {
      if (day > 1) days += ", ";
      days += R"({"_reward": {"class": "CurrencyReward", "fields": {"Сurrency": "Currencies/Coins", "Count": )" +
              std::to_string(day * 10) + R"(}}, "_price": {"class": "Free"}})";
    }
    Write("Shop/Daily", R"({"class": "ShopItem", "fields": {"IsMultiply": true, "IsInfinityBuy": true, "Products": [)" +
                            days + "]}}");
    Write("Configs/StickyFactorConfig", R"({"class": "StickyFactorConfig", "fields": {"Rewards": "Shop/Daily"}})");
    run = std::make_unique<engine::World>(clock);
  }

  engine::WallClock& Clock() { return run->Service<engine::WallClock>(); }
  void SetTime(const char* text) { Clock().Set(At(text)); }
  DailyReward Rules() { return DailyReward(Clock(), Load<game::StickyFactorConfig>("Configs/StickyFactorConfig")); }
  // The next start of the program, at the same moment.
  void NextRun() {
    const auto now = Clock().Now();
    Restart();
    coins = &Load<game::Currency>("Currencies/Coins");
    run.reset();
    run = std::make_unique<engine::World>(clock);
    Clock().Set(now);
  }
  // Asks whether a reward waits, as the start popup does, and collects it if so; the coins
  // it paid, or -1 when none was offered.
  int CollectIfOffered() {
    DailyReward rules = Rules();
    if (!rules.CanShow()) return -1;
    const int before = coins->Count();
    EXPECT_TRUE(rules.EarnReward());
    return coins->Count() - before;
  }

  game::Currency* coins = nullptr;
  std::unique_ptr<engine::World> run;
};

TEST_F(Daily, AFreshSaveOffersDayOneOnceAndASecondCollectionIsRefused) {
  SetTime("2030-01-02T10:00:00.000Z");
  DailyReward rules = Rules();
  EXPECT_TRUE(rules.CanShow());
  EXPECT_EQ(rules.DayToCollect(), 0u);
  EXPECT_TRUE(rules.EarnReward());
  EXPECT_EQ(coins->Count(), 10);
  EXPECT_FALSE(rules.EarnReward()) << "one flag, one collection";
  EXPECT_EQ(coins->Count(), 10);
  EXPECT_FALSE(rules.CanShow());
  EXPECT_EQ(game::SaveSystem::Load(DailyReward::PREFS_CAN_EARN_KEY, -1), 0);
  EXPECT_EQ(game::SaveSystem::Load(DailyReward::PREFS_LAST_EARN_COUNT_KEY, -1), 1);
}

// The period runs from the check that found the last one over, by the wall clock, whether the
// game is open or not, and midnight means nothing to it.
TEST_F(Daily, TheNextRewardComesADayAfterTheLastReArmAcrossMidnightAndRestarts) {
  SetTime("2030-01-02T23:30:00.000Z");
  EXPECT_EQ(CollectIfOffered(), 10);
  NextRun();
  Clock().Advance(1h);  // 00:30 the next day
  EXPECT_EQ(CollectIfOffered(), -1) << "a new date is not a new day";
  NextRun();
  SetTime("2030-01-03T23:29:59.000Z");
  EXPECT_EQ(CollectIfOffered(), -1);
  EXPECT_EQ(Rules().RemainingTime(), 1s);
  NextRun();
  SetTime("2030-01-03T23:30:01.000Z");
  EXPECT_EQ(CollectIfOffered(), 20) << "day 2, after a restart";
}

TEST_F(Daily, ThePeriodStartsAtTheCheckNotAtTheCollection) {
  SetTime("2030-01-02T08:00:00.000Z");
  EXPECT_TRUE(Rules().CanShow());
  SetTime("2030-01-02T20:00:00.000Z");
  EXPECT_TRUE(Rules().EarnReward());
  SetTime("2030-01-03T08:00:01.000Z");
  EXPECT_EQ(CollectIfOffered(), 20);
}

TEST_F(Daily, DaysAwayYieldOneRewardNotOnePerDay) {
  SetTime("2030-01-02T10:00:00.000Z");
  EXPECT_EQ(CollectIfOffered(), 10);
  Clock().Advance(72h);
  EXPECT_EQ(CollectIfOffered(), 20);
  EXPECT_EQ(CollectIfOffered(), -1);
}

TEST_F(Daily, AfterTheSeventhDayTheCalendarStartsAgainAtDayOne) {
  SetTime("2030-01-02T10:00:00.000Z");
  for (int day = 1; day <= 7; ++day) {
    EXPECT_EQ(CollectIfOffered(), day * 10) << "day " << day;
    Clock().Advance(24h + 1s);
    if (day == 7) break;
    NextRun();
  }
  EXPECT_EQ(Rules().CollectedDays(), 7) << "all seven ticked until the next day begins";
  EXPECT_EQ(CollectIfOffered(), 10) << "day 1 again";
  EXPECT_EQ(Rules().CollectedDays(), 1);
  Clock().Advance(24h + 1s);
  EXPECT_EQ(CollectIfOffered(), 20);
}

// The player turns the device's clock back: no second reward, no wait longer than a day from
// when the game saw it, and the time left stays within 0 and a day.
TEST_F(Daily, TurningTheClockBackNeverGrantsTwiceNorBlocksForMoreThanADay) {
  struct Case {
    const char* name;
    std::chrono::hours back;
  };
  for (const Case& c : {Case{"an hour", 1h}, Case{"past the re-arm", 30h}, Case{"a year", 24h * 365}}) {
    SCOPED_TRACE(c.name);
    game::SaveSystem::DeleteAll();
    SetTime("2030-06-10T12:00:00.000Z");
    ASSERT_EQ(CollectIfOffered(), 10);
    Clock().Advance(-std::chrono::duration_cast<std::chrono::milliseconds>(c.back));
    EXPECT_EQ(CollectIfOffered(), -1) << "going back grants nothing";
    const auto left = Rules().RemainingTime();
    EXPECT_GT(left, 0s);
    EXPECT_LE(left, std::chrono::seconds(kDay));
    NextRun();
    Clock().Advance(std::chrono::duration_cast<std::chrono::milliseconds>(left) - 1s);
    EXPECT_EQ(CollectIfOffered(), -1) << "not before its time, restart or not";
    Clock().Advance(2s);
    EXPECT_EQ(CollectIfOffered(), 20) << "and no later than a day";
    EXPECT_EQ(CollectIfOffered(), -1);
  }
}

TEST(RealTimeTimer, ItSavesTicksOfAHundredNanosecondsSinceTheYearOneAndRunsOutAfterItsDuration) {
  gametest::EconomyStage stage;
  engine::WallClock& clock = stage.world.Service<engine::WallClock>();
  clock.Set(At("2030-01-02T08:30:00.000Z"));
  RealTimeTimer timer(clock, "Test.Timer", 60);
  EXPECT_TRUE(timer.IsTimeOut()) << "never reset";
  timer.ResetTimerToNow();
  EXPECT_EQ(game::SaveSystem::LoadRaw("Test.Timer"), R"({"DataForSerializable":640291698000000000})");
  EXPECT_EQ(timer.RemainingTime(), 60s);
  clock.Advance(60s);
  EXPECT_FALSE(timer.IsTimeOut()) << "over only once more than the duration has passed";
  EXPECT_EQ(timer.RemainingTime(), 0s);
  clock.Advance(1ms);
  EXPECT_TRUE(timer.IsTimeOut());
  clock.Advance(24h);
  EXPECT_EQ(timer.RemainingTime(), 0s) << "never negative";
}

TEST(RealTimeTimer, ASavedMomentAheadOfTheClockOrUnreadableNeverStopsItForLongerThanItsDuration) {
  gametest::EconomyStage stage;
  engine::WallClock& clock = stage.world.Service<engine::WallClock>();
  clock.Set(At("2030-01-02T08:30:00.000Z"));
  // Saved while the clock was set ten years ahead.
  game::SaveSystem::SaveRaw("Test.Timer", R"({"DataForSerializable":643447026000000000})");
  RealTimeTimer timer(clock, "Test.Timer", 60);
  EXPECT_FALSE(timer.IsTimeOut());
  EXPECT_EQ(timer.RemainingTime(), 60s);
  clock.Advance(61s);
  EXPECT_TRUE(RealTimeTimer(clock, "Test.Timer", 60).IsTimeOut()) << "a minute after it was seen, not ten years";

  for (const char* damaged : {"not a record", R"({"DataForSerializable":-5})"}) {
    game::SaveSystem::SaveRaw("Test.Timer", damaged);
    EXPECT_TRUE(RealTimeTimer(clock, "Test.Timer", 60).IsTimeOut()) << damaged << " reads as never reset";
  }
}

}  // namespace
