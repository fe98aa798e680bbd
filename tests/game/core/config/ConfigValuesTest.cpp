/*
 * Checks the values that configurations hold: those shipped with the game, the defaults for fields
 * a file leaves out, and the meta game switches. Tests write small JSON files into a temporary
 * store, or point it at the shipped assets, and read the result through ConfigHandler or
 * ObjectConfig::Require.
 */
#include <gtest/gtest.h>

#include "game/core/config/ApplicationConfig.h"
#include "game/core/config/ConfigFixture.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/MetaGameConfig.h"

namespace {

using game::ConfigHandler;
using game::ControlType;
using gametest::ConfigFixture;

// The comparisons are exact, also for the float 0.3f, so a shipped file that changes one of these
// values fails here.
void ExpectGameDefaults(const game::GameConfig& game) {
  EXPECT_EQ(game.Delays().AfterWin, 3);
  EXPECT_EQ(game.Delays().AfterLose, 3);
  EXPECT_FALSE(game.Player().godMode);
  EXPECT_EQ(game.Control().sensetivity, 1);
  EXPECT_EQ(game.Control().type, ControlType::Taps);
  EXPECT_EQ(game.Emoji().minTime, 0.3f);
  EXPECT_EQ(game.Emoji().maxTime, 2);
}

TEST(ShippedConfigs, NameTheScenesAndKeepTheDefaults) {
  ConfigFixture fixture;
  ConfigFixture::Store().Reset(SE_ASSETS_DIR);
  const game::GameConfig& game = ConfigHandler::Game();
  EXPECT_EQ(game.SceneNames().Loader, "Loader");
  EXPECT_EQ(game.SceneNames().Game, "Game");
  ExpectGameDefaults(game);
  EXPECT_EQ(ConfigHandler::App().TargetFrameRate(), 60);
  EXPECT_TRUE(game::ObjectConfig::Require<game::MetaGameConfig>().EnableQuests());
}

TEST(ConfigValues, AbsentFieldsKeepTheirDefaults) {
  ConfigFixture fixture;
  // Only one field of Control is given, so its neighbour sensetivity must keep its default of 1.
  fixture.WriteConfig("GameConfig", R"({"class": "GameConfig", "fields": {"Control": {"type": "UpDownSwipe"}}})");
  fixture.WriteConfig("ApplicationConfig", R"({"class": "ApplicationConfig"})");
  EXPECT_EQ(ConfigHandler::Game().Control().type, ControlType::UpDownSwipe);
  EXPECT_EQ(ConfigHandler::Game().Control().sensetivity, 1);
  // Scene names have no default and stay empty, so a real config has to name them.
  EXPECT_TRUE(ConfigHandler::Game().SceneNames().Loader.empty());
  EXPECT_EQ(ConfigHandler::App().TargetFrameRate(), 60);
}

TEST(ConfigValues, GodModeChangedAtRunTimeLastsForTheRun) {
  ConfigFixture fixture;
  fixture.WriteConfig("GameConfig", R"({"class": "GameConfig"})");
  // The second lookup sees the change because it returns the same loaded object; the file still
  // leaves godMode out.
  ConfigHandler::Game().Player().godMode = true;
  EXPECT_TRUE(ConfigHandler::Game().Player().godMode);
}

// `fields` is pasted into the config as it stands, so it must be a complete JSON object; the flags
// are the expected answers.
struct SwitchCase {
  const char* fields;
  bool quests;
  bool stickyFactor;
  bool skinsShop;
};

class MetaGameSwitches : public ::testing::TestWithParam<SwitchCase> {};

TEST_P(MetaGameSwitches, EachNeedsTheMasterSwitch) {
  ConfigFixture fixture;
  fixture.WriteConfig("MetaGameConfig", std::string(R"({"class": "MetaGameConfig", "fields": )") + GetParam().fields + "}");
  const auto& meta = game::ObjectConfig::Require<game::MetaGameConfig>();
  EXPECT_EQ(meta.EnableQuests(), GetParam().quests);
  EXPECT_EQ(meta.EnableStickyFactor(), GetParam().stickyFactor);
  EXPECT_EQ(meta.EnableSkinsShop(), GetParam().skinsShop);
}

// An empty object leaves everything on. EnableMetaGame set to false turns all three off although
// their own switches are untouched, while a single switch affects only its own feature.
INSTANTIATE_TEST_SUITE_P(Cases, MetaGameSwitches,
                         ::testing::Values(SwitchCase{"{}", true, true, true},
                                           SwitchCase{R"({"EnableMetaGame": false})", false, false, false},
                                           SwitchCase{R"({"_enableQuests": false})", false, true, true},
                                           SwitchCase{R"({"_enableStickyFactor": false, "_enableSkinsShop": false})",
                                                      true, false, false}));

}  // namespace
