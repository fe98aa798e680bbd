/*
 * Checks that App::Init carries the configured frame rate to the platform and that ConfigHandler
 * hands out the right configurations. Each test starts from an empty temporary assets folder, then
 * either writes the config it needs, switches the store to the shipped assets, or leaves the
 * folder empty to see the failure.
 */
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "engine/scene/World.h"
#include "game/audio/SoundConfig.h"
#include "game/core/config/App.h"
#include "game/core/config/ApplicationConfig.h"
#include "game/core/config/ConfigFixture.h"
#include "game/core/config/ConfigHandler.h"
#include "game/ui/popups/PopupsConfig.h"

namespace {

using game::App;
using game::ConfigHandler;
using gametest::ConfigFixture;
using gametest::FailureOf;

// The fixture comes first, so the store is redirected before the world exists and restored only
// after the world is gone.
struct AppStage {
  ConfigFixture fixture;
  engine::ManualClock clock;
  engine::World world{clock};
  engine::Application& platform = world.Service<engine::Application>();
};

TEST(App, InitAppliesTheConfiguredFrameRate) {
  AppStage s;
  s.fixture.WriteConfig("ApplicationConfig", R"({"class": "ApplicationConfig", "fields": {"TargetFrameRate": 30}})");
  EXPECT_EQ(&App::Config(), &ConfigHandler::App());
  App::Init(s.world);
  EXPECT_EQ(s.platform.TargetFrameRate(), 30);
  // A rate set at run time goes to the platform only, so 45 there leaves 30 in the config.
  App::SetTargetFrameRate(s.world, 45);
  EXPECT_EQ(s.platform.TargetFrameRate(), 45);
  EXPECT_EQ(App::Config().TargetFrameRate(), 30) << "the configuration stays as authored";
}

TEST(App, InitWithoutTheConfigurationFailsAndKeepsTheRate) {
  AppStage s;
  // A rate unlike the default of 60 shows that the failed Init left it alone. The expected message
  // says that the config's name is taken by something that is not a config, and it is the same for
  // a missing file.
  s.platform.SetTargetFrameRate(50);
  EXPECT_EQ(FailureOf([&] { App::Init(s.world); }), "Имя конфига game::ApplicationConfig занято не конфигом!");
  EXPECT_EQ(s.platform.TargetFrameRate(), 50);
}

TEST(ShippedConfigs, HoldSixtyFramesASecond) {
  AppStage s;
  ConfigFixture::Store().Reset(SE_ASSETS_DIR);
  // Cleared first, so that the 60 can only come from Init.
  s.platform.SetTargetFrameRate(0);
  App::Init(s.world);
  EXPECT_EQ(s.platform.TargetFrameRate(), 60);
}

TEST(ConfigHandler, NamesEveryConfigurationOfTheGame) {
  ConfigFixture fixture;
  ConfigFixture::Store().Reset(SE_ASSETS_DIR);
  EXPECT_EQ(&ConfigHandler::Sounds(), &game::SoundConfig::Instance());
  EXPECT_FALSE(ConfigHandler::Sounds().SoundsList().empty());
  EXPECT_EQ(&ConfigHandler::Popups(), &game::PopupsConfig::Instance());
  EXPECT_NE(ConfigHandler::Popups().PopupsBackground(), nullptr);
}

TEST(ConfigHandler, MissingConfigurationsFailByTheirFullNames) {
  ConfigFixture fixture;
  // The store points at an empty folder here, so both lookups find no asset.
  EXPECT_EQ(FailureOf([] { ConfigHandler::Sounds(); }), "Имя конфига game::SoundConfig занято не конфигом!");
  EXPECT_EQ(FailureOf([] { ConfigHandler::Popups(); }), "Имя конфига game::PopupsConfig занято не конфигом!");
}

}  // namespace
