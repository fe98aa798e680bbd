#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/FileSceneSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/combat/DamagablesEffect.h"
#include "game/combat/Damageable.h"
#include "game/core/config/ConfigFixture.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/StoreSavingType.h"
#include "support/TempDir.h"

namespace gametest {

// Notes the hits an effect is shown: their amounts and how many parameters came along.
class CountingEffect : public game::DamagablesEffect {
 public:
  void TakeDamage(int count, game::DamageableTeam /*team*/, game::DamageParameters parameters) override {
    hits.push_back(count);
    parameterCounts.push_back(parameters.size());
  }
  std::vector<int> hits;
  std::vector<std::size_t> parameterCounts;
};

// A world of its own over a fresh assets folder and save file, with tracking on,
// so a kill can be counted.
struct DamageableStage : ConfigFixture {
  test::TempDir saves;
  engine::ManualClock clock;
  engine::World world{clock};

  DamageableStage() {
    WriteTrackingConfigs(*this);
    engine::OpenPlatformStore(saves / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    game::VariableTracker::ResetForTests();
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(Store()));
  }
  ~DamageableStage() { game::VariableTracker::ResetForTests(); }
  DamageableStage(const DamageableStage&) = delete;
  DamageableStage& operator=(const DamageableStage&) = delete;

  engine::Scene& Scene() { return world.ActiveScene(); }

  // A live, full Damageable on an object of its own.
  game::Damageable& Make(const std::string& name, game::Damageable::Team team, int maxHp = 10) {
    auto& damageable = Scene().CreateObject(name).AddComponent<game::Damageable>();
    damageable.SetCurrentTeam(team);
    damageable.SetMAXHp(maxHp);
    damageable.Revive();
    return damageable;
  }

  void Write(const std::string& path, const std::string& json) const {
    const std::filesystem::path file = assets / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << json;
  }

  static int EnemyKills() {
    return game::VariableTracker::GetDataAnyWay(std::string(game::Damageable::EnemyKillsAnalyticsKey)).AddIntValue;
  }
};

}  // namespace gametest
