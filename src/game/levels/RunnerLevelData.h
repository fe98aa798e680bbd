#pragma once

#include "game/levels/LevelDataBase.h"

namespace game {

/// A runner level, built by RunnerLevelGenerator; it carries nothing of its own.
class RunnerLevelData final : public LevelDataBase {
 public:
  static void DeclareFields(engine::FieldList<RunnerLevelData>&) {}
};

}  // namespace game
