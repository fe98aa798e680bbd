#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "game/core/config/ConfigFixture.h"

namespace gametest {

// A character of merge level `level`: its SquadJoiner, a Damageable that starts neutral, a
// trigger sphere of radius 0.4 and a kinematic body, so contacts run through real physics.
inline std::string CharacterTemplate(int level, const std::string& name) {
  return fmt::format(R"({{"name": "{}", "components": [
      {{"class": "SquadJoiner", "fields": {{"LevelIndex": {}}}}},
      {{"class": "Damageable", "fields": {{"_team": "Neitral", "_maxHp": 10}}}},
      {{"class": "SphereCollider", "fields": {{"radius": 0.4, "isTrigger": true}}}},
      {{"class": "Rigidbody", "fields": {{"isKinematic": true, "useGravity": false}}}}]}})",
                     name, level);
}

// The squad's root: its body, the squad over a formation of the centre and rings of 4 at 2
// and 8 at 4 (13 slots), the stick's provider, movement at speed 5 (with `movement` added to
// its fields), a 1 s merge hold, the lose check and the player.
inline std::string SquadTemplate(const std::string& movement = "") {
  return R"({"name": "Squad", "components": [
      {"class": "Rigidbody", "fields": {"useGravity": false}},
      {"class": "Squad", "fields": {"SquadPositions": "ring", "CountsUpgrades": "Shop/SquadSize"}},
      {"class": "RingSquadPositions", "id": "ring", "fields": {"IsIncludeCenterPoint": true,
          "_rings": [{"Distance": 2, "RingCount": 4}, {"Distance": 4, "RingCount": 8}]}},
      {"class": "TorsionInputProvider"},
      {"class": "SquadMovement", "fields": {"MovementSpeed": 5)" +
         movement + R"(}},
      {"class": "SquadMovementOnMergeStopTime", "fields": {"Delay": 1}},
      {"class": "SquadLoseChecker"},
      {"class": "Player"}]})";
}

// Characters Prefabs/Gunner0..2, a MergeConfig over them (level 0 merges by `counts[0]`,
// level 1 by `counts[1]`) and the free squad-size ladder Shop/SquadSize of `ladder` counts.
inline void WriteSquadContent(const ConfigFixture& fixture, const std::vector<int>& ladder,
                              const std::vector<int>& counts = {3, 2}) {
  const auto write = [&](const std::string& path, const std::string& json) {
    const std::filesystem::path file = fixture.assets / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  };
  for (int level = 0; level < 3; ++level) {
    write("Prefabs/Gunner" + std::to_string(level),
          R"({"template": )" + CharacterTemplate(level, "Gunner" + std::to_string(level)) + "}");
  }
  fixture.WriteConfig("MergeConfig", fmt::format(R"({{"class": "MergeConfig", "fields": {{"Levels": [
      {{"Prefab": "Prefabs/Gunner0", "CountsForNextLevel": {}}},
      {{"Prefab": "Prefabs/Gunner1", "CountsForNextLevel": {}}},
      {{"Prefab": "Prefabs/Gunner2"}}]}}}})",
                                                 counts[0], counts[1]));
  std::vector<std::string> rungs;
  for (int count : ladder) {
    rungs.push_back(fmt::format(R"({{"_reward": {{"class": "SquadCount", "fields": {{"Count": {}}}}}, "_price": {{"class": "Free"}}}})", count));
  }
  write("Shop/SquadSize", fmt::format(R"({{"class": "ShopItem", "fields": {{"IsUpgradable": true, "Upgrades": [{}]}}}})",
                                      fmt::join(rungs, ", ")));
}

}  // namespace gametest
