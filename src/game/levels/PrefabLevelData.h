#pragma once

#include <string>

#include "game/levels/LevelDataBase.h"

namespace game {

/// A level that is one template object, found by its resource path.
class PrefabLevelData final : public LevelDataBase {
 public:
  const std::string& PrefabPath() const { return _prefabPath; }

  std::vector<engine::ContentProblem> BuildProblems(engine::ResourceStore& store) const override;

  static void DeclareFields(engine::FieldList<PrefabLevelData>& fields);

 private:
  std::string _prefabPath;
};

}  // namespace game
