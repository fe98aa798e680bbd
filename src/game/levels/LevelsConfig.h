#pragma once

#include <vector>

#include "engine/core/Object.h"
#include "game/core/config/ObjectConfigOf.h"

namespace game {

class LevelDataBase;

/// The level sequence: every tutorial level once, in order, then the main levels in order,
/// repeated for ever.
class LevelsConfig final : public ObjectConfigOf<LevelsConfig> {
 public:
  const std::vector<engine::Handle<LevelDataBase>>& Tutorial() const { return _tutorial; }
  /// Needs at least one level (validate says so).
  const std::vector<engine::Handle<LevelDataBase>>& Main() const { return _main; }

  static void DeclareFields(engine::FieldList<LevelsConfig>& fields);

 private:
  std::vector<engine::Handle<LevelDataBase>> _tutorial;
  std::vector<engine::Handle<LevelDataBase>> _main;
};

}  // namespace game
