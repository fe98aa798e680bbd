/*
 * Runs asset validation with the GameConfig check on a small temporary assets folder and compares
 * the number of failures and the report text. The fixture always provides the scenes Boot and
 * Play, so each test decides only what the config says, or that there is none.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Validate.h"
#include "game/core/config/GameConfigContentCheck.h"

namespace gametest {
namespace {

using testing::HasSubstr;

// The program cannot start without GameConfig or with a boot or game scene it names missing:
// validate says so, naming the file and the field.
class GameConfigCheck : public testing::Test, public contenttest::ContentFixture {
 protected:
  GameConfigCheck() {
    Write("scenes/Boot", R"({"objects": []})");
    Write("scenes/Play", R"({"objects": []})");
  }
  // Returns the number of failures and replaces `out` with the report, which the tests also print
  // when a count is wrong.
  int Validate(std::string& out) {
    std::ostringstream report;
    const int failures = engine::ValidateAssets(assets.Path(), report, {game::CheckGameConfig});
    out = report.str();
    return failures;
  }
  // `sceneNames` is inserted as raw JSON and must be a whole object.
  void Config(const std::string& sceneNames) {
    Write("Configs/GameConfig", R"({"class": "GameConfig", "fields": {"SceneNames": )" + sceneNames + "}}");
  }
};

TEST_F(GameConfigCheck, PassesAConfigWhoseScenesAreThere) {
  Config(R"({"Loader": "Boot", "Game": "Play"})");
  std::string out;
  EXPECT_EQ(Validate(out), 0) << out;
}

// No config is written, only the two scenes, so the single failure is the missing file.
TEST_F(GameConfigCheck, NamesAMissingConfig) {
  std::string out;
  EXPECT_EQ(Validate(out), 1) << out;
  EXPECT_THAT(out, HasSubstr("Configs/GameConfig.json: missing or refused, and the program reads it at its start"));
}

TEST_F(GameConfigCheck, NamesTheFieldOfEachSceneThatIsNotThere) {
  // Loader names an existing scene, so exactly one failure is expected, and it must point at the
  // Game field and list the scenes that do exist.
  Config(R"({"Loader": "Boot", "Game": "Gone"})");
  std::string out;
  EXPECT_EQ(Validate(out), 1) << out;
  EXPECT_THAT(out, HasSubstr("Configs/GameConfig.json at /fields/SceneNames/Game: names the scene 'Gone', which is "
                             "not among the scenes (Boot, Play)"));
}

}  // namespace
}  // namespace gametest
