/*
 * Exercises the static save facade over the platform store, including its key index and a restart
 * of the game. StartRun reopens the store at the same file and forgets the cached index length, so
 * what a later run sees must have come from the file. The facade is static, so each test's fixture
 * points it at a fresh directory.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "game/persistence/SaveConfig.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace {

using game::SaveSystem;
using testing::ElementsAre;

std::vector<std::string> AllKeys() {
  std::vector<std::string> keys;
  for (const std::string& key : SaveSystem::GetAllKeys()) keys.push_back(key);
  return keys;
}

class SaveSystemTest : public testing::Test {
 protected:
  // A new run of the game: the platform store freshly opened at the file and
  // the index length not read yet.
  void StartRun() {
    engine::OpenPlatformStore(_path);
    game::StoreSavingType::ResetCachedCountForTests();
  }

  // Runs after the members below are initialised, so the path is ready; the path itself needs the
  // directory declared before it.
  SaveSystemTest() { StartRun(); }

  test::TempDir _dir;
  std::filesystem::path _path = _dir / "save.db";
};

TEST_F(SaveSystemTest, ForwardsEveryOperationToTheIndexedPlatformStore) {
  SaveSystem::Save("LevelIndex", 2);
  SaveSystem::Save("LicenseAccept", std::string("True"));
  EXPECT_EQ(engine::PlatformStore().GetInt("LevelIndex"), 2);
  // Slots count from 0 in order of first save: LevelIndex took 0, so the second key is named in
  // slot 1.
  EXPECT_EQ(engine::PlatformStore().GetString("ss.1"), "LicenseAccept");
  EXPECT_EQ(SaveSystem::Load("LevelIndex", 0), 2);
  EXPECT_TRUE(SaveSystem::HasKey("LicenseAccept"));
  EXPECT_THAT(AllKeys(), ElementsAre("LevelIndex", "LicenseAccept"));

  SaveSystem::SaveRaw("Raw", "1.5");
  EXPECT_EQ(SaveSystem::LoadRaw("Raw"), "1.5");
  // Raw text is interpreted when it is read as a float.
  EXPECT_EQ(SaveSystem::Load("Raw", 0.0f), 1.5f);

  SaveSystem::DeleteKey("LevelIndex");
  EXPECT_FALSE(SaveSystem::HasKey("LevelIndex"));
  EXPECT_THAT(AllKeys(), ElementsAre("LicenseAccept"));

  SaveSystem::DeleteAll();
  EXPECT_FALSE(SaveSystem::HasKey("LicenseAccept"));
  EXPECT_TRUE(AllKeys().empty());
}

TEST_F(SaveSystemTest, TheNextRunReadsTheSavesAndContinuesTheIndex) {
  SaveSystem::Save("LevelIndex", 4);
  SaveSystem::Save("Currency.Coins", 120);

  StartRun();
  EXPECT_EQ(SaveSystem::Load("LevelIndex", 0), 4);
  EXPECT_EQ(SaveSystem::Load("Currency.Coins", 0), 120);
  // The new key must take slot 2. A count restarted at 0 would put it over LevelIndex, and the
  // list below would lose that key.
  SaveSystem::Save("PlaysCount", 1);
  EXPECT_THAT(AllKeys(), ElementsAre("LevelIndex", "Currency.Coins", "PlaysCount"));
}

}  // namespace

namespace {

TEST(SaveSystemConfig, IsTheRegistrysSaveConfigWhoseBackendEveryCallUses) {
  // Addresses are compared: it has to be the same object, not an equal one.
  EXPECT_EQ(&game::SaveSystem::SaveConfig(), &game::SaveConfig::Instance());
  EXPECT_NE(dynamic_cast<game::StoreSavingType*>(&game::SaveSystem::SaveConfig().SavingBackend()), nullptr);
}

}  // namespace
