/*
 * Plays a game scene holding a publisher object and checks what it leaves behind: event lines in a
 * log beside the save, and scheduled notifications. The level and shop tests never call the
 * integration itself; they load levels, raise win and fail events and buy items, then read the log
 * back. SdkStage writes the content, loads the scene and runs one frame, so each test starts with
 * the components awake. Frames advance the time from which level seconds and time stamps come.
 */
#include <chrono>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/platform/LocalNotifications.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/ShopItem.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelStage.h"
#include "game/meta/sdk/KestrowSDKIntegration.h"
#include "game/meta/sdk/PushNotifications.h"

namespace {

using game::GameStatesEM;
using game::LevelManager;
using nlohmann::json;

// 2030-01-02T08:30:00Z.
const auto kMorning = std::chrono::system_clock::from_time_t(1893573000);

// Each step is free, so purchases need no currency, and four steps leave room for the three
// purchases in a row made below.
std::string Ladder() {
  return R"({"class": "ShopItem", "fields": {"IsUpgradable": true, "Upgrades": [
      {"_reward": {"class": "AddDamage", "fields": {"AddedDamage": 0}}, "_price": {"class": "Free"}},
      {"_reward": {"class": "AddDamage", "fields": {"AddedDamage": 1}}, "_price": {"class": "Free"}},
      {"_reward": {"class": "AddDamage", "fields": {"AddedDamage": 2}}, "_price": {"class": "Free"}},
      {"_reward": {"class": "AddDamage", "fields": {"AddedDamage": 3}}, "_price": {"class": "Free"}}]}})";
}

// The game scene's publisher object over a save of the test's own, with "Shop/Damage"
// tracked and "Shop/Armor" not.
struct SdkStage : gametest::LevelStage {
  // Both components sit on one root object, so whether that object survives a scene load decides
  // the fate of both.
  static constexpr const char* kScene = R"({"objects": [{"name": "Publisher", "components": [
      {"class": "KestrowSDKIntegration", "fields": {"TrackingItems": ["Shop/Damage"]}},
      {"class": "PushNotifications"}]}]})";

  // Content has to be written before the scene that uses it is loaded, and the clock set before
  // the first frame. That single frame is why the first event is stamped 20 ms after kMorning.
  SdkStage() {
    Write("Shop/Damage", Ladder());
    Write("Shop/Armor", Ladder());
    Write("scenes/Game", kScene);
    world.Service<engine::WallClock>().Set(kMorning);
    world.LoadScene("Game");
    Frame();
  }

  // Runs in steps of 0.1 s. Adding 0.5 before the cast rounds to the nearest frame count: 12.5 s
  // gives 125.5, hence 125 frames.
  void Play(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i) Frame(0.1);
  }
  // The index is set before the event is raised, so that listeners reading it see the new level.
  static void LoadLevel(int index) {
    LevelManager::SetLevelIndex(index);
    LevelManager::LevelLoaded.Invoke();
  }
  // The cast is to a reference, so content of another class throws std::bad_cast instead of giving
  // null.
  game::ShopItem& Item(const std::string& name) { return dynamic_cast<game::ShopItem&>(Store().Load("Shop/" + name)); }

  // The lines beside the save, without their time stamps.
  std::vector<json> Lines() const {
    std::vector<json> lines;
    // The file is opened anew on each call. If it does not exist, the stream fails at once and the
    // result is empty, which the test of the gone bridge relies on.
    std::ifstream in(saves / "save.analytics.log");
    for (std::string line; std::getline(in, line);) {
      json event = json::parse(line);
      event.erase("time");
      lines.push_back(event);
    }
    return lines;
  }
};

TEST(KestrowSDKIntegration, ReportsAWonAndALostLevelWithTheirWholeSecondsInOrder) {
  SdkStage stage;
  SdkStage::LoadLevel(7);
  // 12.5 seconds are reported as 12: the fraction is dropped, not rounded.
  stage.Play(12.5);
  game::EventManager::Invoke(GameStatesEM::OnWin);
  stage.Play(4);  // the counter runs on after the end, until the next load
  SdkStage::LoadLevel(8);
  // The load restarted the counter. Had it gone on, this level would be reported with 19 seconds
  // (12.5 + 4 + 3) instead of 3.
  stage.Play(3);
  game::EventManager::Invoke(GameStatesEM::OnFail);

  const std::vector<json> expected = {
      json::parse(R"({"event": "level_start", "level": "7"})"),
      json::parse(R"({"event": "level_finished", "level": "7", "result": "win", "seconds": 12})"),
      json::parse(R"({"event": "level_start", "level": "8"})"),
      json::parse(R"({"event": "level_finished", "level": "8", "result": "lose", "seconds": 3})"),
  };
  EXPECT_EQ(stage.Lines(), expected);
  // Read directly from the file because Lines() removes the time field.
  std::ifstream in(stage.saves / "save.analytics.log");
  std::string first;
  std::getline(in, first);
  EXPECT_EQ(json::parse(first)["time"], "2030-01-02T08:30:00.020Z") << "stamped by the game's wall clock";
}

TEST(KestrowSDKIntegration, ReportsEachUpgradeBoughtOfATrackedItemWithTheLevelIndex) {
  SdkStage stage;
  SdkStage::LoadLevel(5);
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(stage.Item("Damage").TryBuy());
  ASSERT_TRUE(stage.Item("Armor").TryBuy());

  // The level is a number here but a string in level_start. The JSON comparison tells 5 from "5",
  // so the types are part of what is checked.
  const json bought = json::parse(R"({"event": "upgrade_bought", "item": "Damage", "level": 5, "condition": "buy"})");
  EXPECT_EQ(stage.Lines(), (std::vector<json>{json::parse(R"({"event": "level_start", "level": "5"})"), bought,
                                              bought, bought}));
}

TEST(KestrowSDKIntegration, LivesAcrossSceneLoadsAndASecondOneRemovesItself) {
  SdkStage stage;
  // Loading the scene again creates a second publisher object beside the surviving one; the frame
  // after it gives the duplicate time to go.
  stage.world.LoadScene("Game");
  stage.Frame();
  SdkStage::LoadLevel(2);
  stage.Item("Damage").TryBuy();

  // One level start and one purchase. Two live bridges would have written four lines.
  EXPECT_EQ(stage.Lines().size(), 2u) << "each event once";
  int bridges = 0;
  // The surviving object lives in the persistent scene and a leftover duplicate would be in the
  // active one, so both are searched.
  for (engine::Scene* scene : {&stage.world.ActiveScene(), &stage.world.PersistentScene()}) {
    for (const auto& root : scene->Roots()) bridges += root->GetComponent<game::KestrowSDKIntegration>() ? 1 : 0;
  }
  EXPECT_EQ(bridges, 1);
  EXPECT_TRUE(game::PushNotifications::SendDefaultNotify("Come back", "Coins wait", kMorning))
      << "the notifications of the first publisher object stay reachable";
}

TEST(KestrowSDKIntegration, AGoneBridgeReportsNothingMore) {
  SdkStage stage;
  // The level and game events are static and outlive the object, so a handler left behind would
  // still write lines. The frame afterwards lets the destruction finish before events are raised.
  for (const auto& root : stage.world.PersistentScene().Roots()) stage.world.Destroy(*root);
  stage.Frame();
  SdkStage::LoadLevel(3);
  stage.Item("Damage").TryBuy();
  game::EventManager::Invoke(GameStatesEM::OnWin);
  EXPECT_TRUE(stage.Lines().empty());
}

TEST(PushNotifications, RegistersBothChannelsDefaultFirstAndSchedulesOnThem) {
  SdkStage stage;
  const auto& notifications = stage.world.Service<engine::LocalNotifications>();
  ASSERT_EQ(notifications.Channels().size(), 2u);
  EXPECT_EQ(notifications.Channels()[0],
            (engine::NotificationChannel{"game_default_channel_id", "Default Channel", "Generic notifications",
                                         engine::NotificationImportance::Default}));
  EXPECT_EQ(notifications.Channels()[1],
            (engine::NotificationChannel{"game_important_channel_id", "Important Channel", "Important messages",
                                         engine::NotificationImportance::High}));
  // These are the values of Android's IMPORTANCE_DEFAULT and IMPORTANCE_HIGH, so the enumerators
  // cannot be renumbered freely.
  EXPECT_EQ(static_cast<int>(engine::NotificationImportance::Default), 3);
  EXPECT_EQ(static_cast<int>(engine::NotificationImportance::High), 4);

  // By the stage's clock kMorning is already 20 ms past, and the notification is still accepted.
  ASSERT_TRUE(game::PushNotifications::SendDefaultNotify("Come back", "Coins wait", kMorning));
  ASSERT_TRUE(game::PushNotifications::SendImportantNotify("Chest", "Ready", kMorning + std::chrono::hours(1)));
  ASSERT_EQ(notifications.Scheduled().size(), 2u);
  EXPECT_EQ(notifications.Scheduled()[0].channelId, "game_default_channel_id");
  EXPECT_EQ(notifications.Scheduled()[1].channelId, "game_important_channel_id");
  EXPECT_EQ(notifications.Scheduled()[1].title, "Chest");
  EXPECT_EQ(*notifications.Path(), stage.saves / "save.notifications.json");
}

}  // namespace
