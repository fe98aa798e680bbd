#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Fields.h"
#include "game/levels/ILevelExtensionData.h"

namespace engine {
class ResourceStore;
struct ContentProblem;
}  // namespace engine

namespace game {

/// The authored description of one level; generators turn it into scene content.
class LevelDataBase : public engine::Asset {
 public:
  struct AdditionData {
    std::unique_ptr<ILevelExtensionData> ExtensionData;

    static void DeclareFields(engine::FieldList<AdditionData>& fields);
  };

  ~LevelDataBase() override = 0;

  const std::vector<AdditionData>& AdditionsData() const { return _additionsData; }

  /// What keeps this level from being built although its file reads well (a template path
  /// that names no template), each naming this asset's file; empty when it can be built.
  virtual std::vector<engine::ContentProblem> BuildProblems(engine::ResourceStore& store) const;

  static void DeclareFields(engine::FieldList<LevelDataBase>& fields);

 private:
  std::vector<AdditionData> _additionsData;
};

}  // namespace game
