/*
 * Runs the daily reward content check over a throwaway assets folder holding one shop item and one
 * config that may point at it. A helper writes both files from JSON fragments, runs the asset
 * validation with that check added, and hands back the failure count and the report text. One test
 * expects a sound calendar to pass; a parameterised one feeds broken calendars and looks for the
 * wording that names each fault.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Validate.h"
#include "game/meta/daily/DailyRewardContentCheck.h"

namespace gametest {
namespace {

using testing::HasSubstr;

struct BadCalendar {
  const char* name;
  const char* config;  // StickyFactorConfig's fields
  const char* item;    // Shop/Calendar's fields
  const char* reported;
};

// One complete Products entry, with both a reward and a price, as JSON text to be spliced into an
// item's list.
constexpr const char* kDay = R"({"_reward": {"class": "CurrencyReward", "fields": {"Count": 5}}, "_price": {"class": "Free"}})";

class DailyCalendarCheck : public testing::TestWithParam<BadCalendar>, public contenttest::ContentFixture {
 protected:
  // Both fragments must be whole JSON objects, since they are pasted in as the value of "fields".
  // The item is written even when the config does not refer to it, as in NoCalendar.
  int Validate(const std::string& config, const std::string& item, std::string& out) {
    Write("Shop/Calendar", R"({"class": "ShopItem", "fields": )" + item + "}");
    Write("Configs/StickyFactorConfig", R"({"class": "StickyFactorConfig", "fields": )" + config + "}");
    std::ostringstream report;
    const int failures = engine::ValidateAssets(assets.Path(), report, {game::CheckDailyReward});
    out = report.str();
    return failures;
  }
};

TEST_F(DailyCalendarCheck, PassesAMultiplyItemWhoseDaysAllReward) {
  std::string out;
  EXPECT_EQ(Validate(R"({"Rewards": "Shop/Calendar"})", std::string(R"({"IsMultiply": true, "Products": [)") + kDay + "]}", out), 0)
      << out;
}

TEST_P(DailyCalendarCheck, NamesWhatLeavesTheDailyRewardWithNothingToGive) {
  std::string out;
  // Exactly one failure: a fault that set off a second complaint would fail here too.
  EXPECT_EQ(Validate(GetParam().config, GetParam().item, out), 1) << out;
  EXPECT_THAT(out, HasSubstr("StickyFactorConfig.json at /fields/Rewards")) << out;
  EXPECT_THAT(out, HasSubstr(GetParam().reported)) << out;
}

INSTANTIATE_TEST_SUITE_P(
    Daily, DailyCalendarCheck,
    testing::Values(BadCalendar{"NoCalendar", "{}", "{}", "no calendar"},
                    BadCalendar{"NotMultiply", R"({"Rewards": "Shop/Calendar"})", R"({"Products": [{}]})",
                                "Shop/Calendar is not in multiply mode"},
                    BadCalendar{"NoDay", R"({"Rewards": "Shop/Calendar"})", R"({"IsMultiply": true})", "has no Products"},
                    BadCalendar{"DayWithoutReward", R"({"Rewards": "Shop/Calendar"})",
                                R"({"IsMultiply": true, "Products": [{"_price": {"class": "Free"}}]})",
                                "/fields/Products/0: day 1 has no _reward"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gametest
