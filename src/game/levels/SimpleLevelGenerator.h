#pragma once

#include "engine/core/Object.h"
#include "game/levels/LevelGenerator.h"
#include "game/levels/PrefabLevelData.h"

namespace engine {
class GameObject;
}

namespace game {

/// Builds a level as a copy of its template object.
class SimpleLevelGenerator final : public LevelGenerator<PrefabLevelData> {
 public:
  /// The level's copy while it exists.
  engine::GameObject* Level() const { return _level.Get(); }

  static void DeclareFields(engine::FieldList<SimpleLevelGenerator>&) {}

 protected:
  /// Throws engine::ContentError when PrefabPath names no template.
  void OnGenerated(const PrefabLevelData& data) override;
  void OnCleanUp() override;

 private:
  engine::Handle<engine::GameObject> _level;
};

}  // namespace game
