/*
 * Sets up what a quest test needs: quest, currency and config files in a temporary folder, a save
 * file, and a wall clock starting at 23:30 on 2 January 2030. The constructor writes the content
 * first and then calls StartRun, which points the asset store and the save at those files and
 * clears the static state of the tracker and the quest manager. Tests may write further quests,
 * and call StartRun again to act out a restart.
 */
#pragma once

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ResourceStore.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "game/core/config/ConfigFixture.h"
#include "game/economy/Currency.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/quests/Quest.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace gametest {

// Quests in an assets folder of the test's own, a save file that survives StartRun, and a
// wall clock the test sets. Quests measure "Enemy Kills" (a key the game tracks) unless a
// test writes them otherwise.
class QuestStage : public testing::Test {
 protected:
  static constexpr int kDay = 86400;
  static constexpr int kWeek = 7 * kDay;

  // The daily quests need 10 kills within a day, the weekly ones 100 within a week. StartRun comes
  // last so that the first run begins with all the files in place.
  QuestStage() {
    WriteTrackingConfigs(configs);
    configs.WriteConfig("MetaGameConfig", R"({"class": "MetaGameConfig", "fields": {}})");
    Write("Currencies/Coins", R"({"class": "Currency", "fields": {"StartCount": 0}})");
    for (const char* name : {"DailyA", "DailyB", "DailyC"}) WriteQuest(name, 10, kDay);
    for (const char* name : {"WeeklyA", "WeeklyB"}) WriteQuest(name, 100, kWeek);
    WriteQuestsConfig(2, 1);
    clock.Set(At("2030-01-02T23:30:00Z"));
    StartRun();
  }
  // The manager and the tracker keep static state that would otherwise leak into the next test of
  // the process.
  ~QuestStage() override {
    game::QuestManager::ResetForTests();
    game::VariableTracker::ResetForTests();
  }

  // "2030-01-02T23:30:00Z"
  static std::chrono::system_clock::time_point At(const std::string& utc) {
    // Keeps the 19 characters up to the seconds and adds the milliseconds; whatever follows them,
    // the Z included, is dropped unread.
    const auto time = engine::ParseUtcTimestamp(utc.substr(0, 19) + ".000Z");
    if (!time) throw std::invalid_argument("not a UTC time: " + utc);
    return *time;
  }

  void Write(const std::string& path, const std::string& json) const {
    const std::filesystem::path file = configs.assets / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of the statement, so the file is complete before
    // anything loads it.
    std::ofstream(file) << json;
  }
  // `seconds` is ignored when the lifetime is "Infinity", which gets no fields. The reward is 25
  // coins; the first letter of its currency key is the Cyrillic U+0421, and a Latin C would make
  // it a different key.
  void WriteQuest(const std::string& name, float target, int seconds, const std::string& key = "Enemy Kills",
                  const std::string& lifeTime = "RealTime") const {
    nlohmann::json lifetime{{"class", lifeTime}};
    if (lifeTime != "Infinity") lifetime["fields"] = {{"Seconds", seconds}};
    Write("Quests/" + name,
          nlohmann::json{{"class", "Quest"},
                         {"fields",
                          {{"HeaderName", name},
                           {"CompletionType", {{"class", "GetScore"}, {"fields", {{"_targetScore", target}}}}},
                           {"AttachedVariable", {{"Key", key}}},
                           {"Reward",
                            {{"class", "CurrencyReward"},
                             {"fields", {{"\u0421urrency", "Currencies/Coins"}, {"Count", 25}}}}},
                           {"LifeTime", lifetime}}}}
              .dump());
  }
  void WriteQuestsConfig(int dailyCount, int weeklyCount) const {
    configs.WriteConfig(
        "QuestsConfig",
        nlohmann::json{{"class", "QuestsConfig"},
                       {"fields",
                        {{"DailyQuests",
                          {{"Quests", {"Quests/DailyA", "Quests/DailyB", "Quests/DailyC"}},
                           {"RefusedTimeSeconds", kDay},
                           {"AddedQuestCount", dailyCount}}},
                         {"WeeklyQuests",
                          {{"Quests", {"Quests/WeeklyA", "Quests/WeeklyB"}},
                           {"RefusedTimeSeconds", kWeek},
                           {"AddedQuestCount", weeklyCount}}}}}}
            .dump());
  }

  // The program started again: the save reopened, nothing of the last run in memory.
  void StartRun() {
    configs.Store().Reset(configs.assets.Path());
    engine::OpenPlatformStore(savePath);
    game::StoreSavingType::ResetCachedCountForTests();
    game::VariableTracker::ResetForTests();
    game::QuestManager::ResetForTests();
  }

  // Fetch assets again after StartRun, which resets the store they come from. An asset of another
  // type throws std::bad_cast.
  static game::Quest& QuestNamed(const std::string& name) {
    return dynamic_cast<game::Quest&>(engine::ResourceStore::Main().Load("Quests/" + name));
  }
  static game::Currency& Coins() {
    return dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins"));
  }
  // The manager's own list, not a copy: giving or removing a quest can invalidate references into
  // it.
  static std::vector<game::QuestData>& Active() { return game::QuestManager::QuestsData(); }
  static void Kill(int enemies) { game::VariableTracker::AddValue("Enemy Kills", enemies); }

  ConfigFixture configs;
  // Declaration order matters from here on: savePath is built from saves, world from worldClock,
  // and clock refers into world.
  test::TempDir saves;
  std::filesystem::path savePath = saves / "save.db";
  engine::ManualClock worldClock;
  engine::World world{worldClock};
  engine::WallClock& clock = world.Service<engine::WallClock>();
};

}  // namespace gametest
