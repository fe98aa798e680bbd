#pragma once

#include <string>

#include "engine/content/Template.h"
#include "engine/scene/World.h"
#include "game/core/config/ConfigFixture.h"

namespace gametest {

// A world whose scenes and templates come from a fresh assets folder holding
// "Prefabs/Enemy" (a PooledProbe), "Prefabs/Boss" (a PooledBossProbe) and
// "Prefabs/Rock" (nothing poolable).
struct PoolStage : ConfigFixture {
  engine::ManualClock clock;
  engine::World world{clock};

  PoolStage();

  // Writes `json` as the file for an asset path ("scenes/Arena" -> scenes/Arena.json).
  void Write(const std::string& path, const std::string& json) const;
  static const engine::Template& Prefab(const std::string& path);
  engine::Scene& Scene() { return world.ActiveScene(); }
};

}  // namespace gametest
