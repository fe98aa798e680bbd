/*
 * Pins down how ObjectConfig finds, caches and refuses configurations. A lookup reads
 * Configs/<short class name>.json from the store, and later lookups return the same object without
 * another read. The tests write files into a temporary store and use its count of files read to
 * tell a cached answer from a fresh one. Failures are compared by their full message, which
 * carries the class name with its namespaces.
 */
#include <stdexcept>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/core/config/ApplicationConfig.h"
#include "game/core/config/ConfigFixture.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/MetaGameConfig.h"
#include "game/core/config/ObjectConfig.h"
#include "game/core/config/ProbeConfig.h"

namespace {

using game::GameConfig;
using game::ObjectConfig;
using gametest::ConfigFixture;
using gametest::FailureOf;
using gametest::deep::ProbeConfig;

// Says that the name of the config is taken by something that is not a config.
const std::string kGameConfigTaken = "Имя конфига game::GameConfig занято не конфигом!";

struct ObjectConfigs : ::testing::Test {
  ConfigFixture fixture;
};

TEST_F(ObjectConfigs, SecondLookupReturnsTheSameInstanceWithoutTheStore) {
  fixture.WriteConfig("GameConfig", R"({"class": "GameConfig"})");
  GameConfig* first = ObjectConfig::GetConfig<GameConfig>();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(ConfigFixture::Store().FilesRead(), 1);
  EXPECT_EQ(ObjectConfig::GetConfig<GameConfig>(), first);
  // The lookup by class info returns a reference, the typed one a pointer; both must lead to the
  // same object.
  EXPECT_EQ(&ObjectConfig::GetConfig(engine::ClassRegistry::Of<GameConfig>()), first);
  EXPECT_EQ(ConfigFixture::Store().FilesRead(), 1);
}

TEST_F(ObjectConfigs, LooksUpByShortNameNamesTheFullNameWhenMissingAndCachesNoFailure) {
  // The file does not exist yet. Were this failure remembered, the lookup after writing it would
  // fail as well.
  EXPECT_EQ(FailureOf([] { ObjectConfig::Require<ProbeConfig>(); }),
            "Имя конфига gametest::deep::ProbeConfig занято не конфигом!");
  fixture.WriteConfig("ProbeConfig", R"({"class": "ProbeConfig", "fields": {"value": 4}})");
  EXPECT_EQ(ObjectConfig::Require<ProbeConfig>().value, 4) << "found at Configs/ProbeConfig, nothing cached before";
}

struct RefusedCase {
  const char* name;
  const char* content;  // of Configs/GameConfig.json; null for none
};

// Joins the store fixture with a parameter, so every case starts with an empty assets folder.
class RefusedConfig : public ObjectConfigs, public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedConfig, FailsWithTheSameMessage) {
  if (GetParam().content) fixture.WriteConfig("GameConfig", GetParam().content);
  EXPECT_EQ(FailureOf([] { ObjectConfig::GetConfig(engine::ClassRegistry::Of<GameConfig>()); }), kGameConfigTaken);
  EXPECT_EQ(FailureOf([] { ObjectConfig::GetConfig<GameConfig>(); }), kGameConfigTaken);
}

// Three ways to be refused: no file, a file that holds a template and not a config, and a misspelt
// field, which rejects the whole config. The last argument names each case after its `name`, so
// names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(Cases, RefusedConfig,
                         ::testing::Values(RefusedCase{"MissingAsset", nullptr},
                                           RefusedCase{"AssetThatIsNoConfig", R"({"template": {"name": "x"}})"},
                                           RefusedCase{"BadContent", R"({"class": "GameConfig", "fields": {"Dleays": {}}})"}),
                         [](const auto& p) { return std::string(p.param.name); });

// The file named GameConfig holds another config class. The typed lookup answers null without
// failing, the lookup by class info returns the object as it is, and Require turns the null into
// the usual failure.
TEST_F(ObjectConfigs, TypedLookupOfAnotherConfigClassIsEmpty) {
  fixture.WriteConfig("GameConfig", R"({"class": "ApplicationConfig"})");
  EXPECT_EQ(ObjectConfig::GetConfig<GameConfig>(), nullptr);
  EXPECT_NE(dynamic_cast<game::ApplicationConfig*>(&ObjectConfig::GetConfig(engine::ClassRegistry::Of<GameConfig>())),
            nullptr);
  EXPECT_EQ(FailureOf([] { ObjectConfig::Require<GameConfig>(); }), kGameConfigTaken);
}

TEST_F(ObjectConfigs, GetAllConfigsLoadsEveryConcreteConfigClass) {
  auto classes = engine::ClassRegistry::DerivedFrom(engine::ClassRegistry::Of<ObjectConfig>());
  // Writes a minimal file for each registered class, so a newly added config class is covered
  // without a change here.
  for (const engine::ClassInfo* type : classes) {
    fixture.WriteConfig(type->Name(), R"({"class": ")" + type->Name() + R"("})");
  }
  auto configs = ObjectConfig::GetAllConfigs();
  ASSERT_EQ(configs.size(), classes.size());
  for (std::size_t i = 0; i < configs.size(); ++i) {
    const ObjectConfig& config = *configs[i];
    // typeid on a reference gives the object's real class; comparing by index also requires the
    // configs to come in the order of the class list.
    EXPECT_EQ(typeid(config), classes[i]->Type());
  }
  EXPECT_THAT(configs, ::testing::Contains(ObjectConfig::GetConfig<game::MetaGameConfig>()));
}

TEST_F(ObjectConfigs, GetAllConfigsFailsForAClassWithoutAnAsset) {
  for (const engine::ClassInfo* type : engine::ClassRegistry::DerivedFrom(engine::ClassRegistry::Of<ObjectConfig>())) {
    fixture.WriteConfig(type->Name(), R"({"class": ")" + type->Name() + R"("})");
  }
  // One missing file is enough to make the whole call fail; no partial list is returned.
  fixture.RemoveConfig("MetaGameConfig");
  EXPECT_EQ(FailureOf([] { ObjectConfig::GetAllConfigs(); }),
            "Имя конфига game::MetaGameConfig занято не конфигом!");
}

TEST_F(ObjectConfigs, InstanceIsLookedUpAgainOnlyOnceItsAssetIsGone) {
  fixture.WriteConfig("ProbeConfig", R"({"class": "ProbeConfig", "fields": {"value": 1}})");
  ProbeConfig& first = ProbeConfig::Instance();
  EXPECT_EQ(&first, ObjectConfig::GetConfig<ProbeConfig>());
  EXPECT_EQ(&ProbeConfig::Instance(), &first);
  // Three lookups, by Instance and by GetConfig, cost a single read.
  EXPECT_EQ(ConfigFixture::Store().FilesRead(), 1);

  fixture.WriteConfig("ProbeConfig", R"({"class": "ProbeConfig", "fields": {"value": 2}})");
  // Resetting the store to the same folder drops the loaded asset, so the next Instance reads the
  // rewritten file; `first` must not be used from here on.
  ConfigFixture::Store().Reset(fixture.assets.Path());
  EXPECT_EQ(ProbeConfig::Instance().value, 2);
}

}  // namespace
