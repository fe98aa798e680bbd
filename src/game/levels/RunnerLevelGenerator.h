#pragma once

#include "game/levels/LevelGenerator.h"
#include "game/levels/RunnerLevelData.h"

namespace game {

/// Takes runner levels, whose track other components lay; it builds nothing itself.
class RunnerLevelGenerator final : public LevelGenerator<RunnerLevelData> {
 public:
  static void DeclareFields(engine::FieldList<RunnerLevelGenerator>&) {}

 protected:
  void OnGenerated(const RunnerLevelData&) override {}
  void OnCleanUp() override {}
};

}  // namespace game
