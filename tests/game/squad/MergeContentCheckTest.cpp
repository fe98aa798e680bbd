/*
 * Runs the content validator with the check for merge levels on small asset folders. SetUp writes
 * two characters whose LevelIndex matches their number and one without a SquadJoiner; each test
 * then writes a MergeConfig that lists some of them and validates the whole folder. An ordered
 * ladder must pass, and each bad table must give one failure that points at its fault.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Validate.h"
#include "game/squad/MergeContentCheck.h"

namespace gametest {
namespace {

using testing::HasSubstr;

struct BadMergeTable {
  const char* name;
  const char* levels;
  const char* reported;
};

class MergeTableCheck : public testing::TestWithParam<BadMergeTable>, public contenttest::ContentFixture {
 protected:
  void SetUp() override {
    for (int level = 0; level < 2; ++level) {
      Write("Gunners/G" + std::to_string(level),
            R"({"template": {"name": "G", "components": [{"class": "Damageable"},
                 {"class": "SquadJoiner", "fields": {"LevelIndex": )" + std::to_string(level) + "}}]}}");
    }
    Write("Gunners/Bare", R"({"template": {"name": "Bare"}})");
  }

  // Returns the number of failures and puts the report into out, which the expectations print when
  // they fail.
  int Validate(const std::string& levels, std::string& out) {
    Write("Configs/MergeConfig", R"({"class": "MergeConfig", "fields": {"Levels": )" + levels + "}}");
    std::ostringstream report;
    const int failures = engine::ValidateAssets(assets.Path(), report, {game::CheckMergeLevels});
    out = report.str();
    return failures;
  }
};

TEST_F(MergeTableCheck, PassesALadderOfCharactersOfTheirOwnLevels) {
  std::string out;
  EXPECT_EQ(Validate(R"([{"Prefab": "Gunners/G0", "CountsForNextLevel": 3}, {"Prefab": "Gunners/G1"}])", out), 0)
      << out;
}

TEST_P(MergeTableCheck, NamesTheEntryThatBreaksMerging) {
  std::string out;
  // Exactly one failure: the characters from SetUp, Bare included, must add none of their own.
  EXPECT_EQ(Validate(GetParam().levels, out), 1) << out;
  EXPECT_THAT(out, HasSubstr("MergeConfig.json at /fields/Levels")) << out;
  EXPECT_THAT(out, HasSubstr(GetParam().reported)) << out;
}

// An entry's index is its merge level, so G1 listed alone stands at level 0 and is refused. The
// passing ladder shows that the last entry needs no count, so CountBelowOne puts another entry
// behind the bad one.
INSTANTIATE_TEST_SUITE_P(
    Merge, MergeTableCheck,
    testing::Values(BadMergeTable{"NoLevel", "[]", "no merge level"},
                    BadMergeTable{"NoJoiner", R"([{"Prefab": "Gunners/Bare"}])",
                                  "/0/Prefab: Gunners/Bare has no SquadJoiner"},
                    BadMergeTable{"OtherLevel", R"([{"Prefab": "Gunners/G1"}])",
                                  "/0/Prefab: Gunners/G1 is a character of merge level 1, listed as level 0"},
                    BadMergeTable{"CountBelowOne",
                                  R"([{"Prefab": "Gunners/G0", "CountsForNextLevel": 0}, {"Prefab": "Gunners/G1"}])",
                                  "/0/CountsForNextLevel: below 1"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace gametest
