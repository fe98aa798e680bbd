/*
 * Copies a level's template into the generator's own scene and destroys that copy on clean-up. The
 * handle to the copy is the only state, set once instantiation has succeeded.
 */
#include "game/levels/SimpleLevelGenerator.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/Instantiate.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(SimpleLevelGenerator, LevelGeneratorBase);

void SimpleLevelGenerator::OnGenerated(const PrefabLevelData& data) {
  engine::ResourceStore& store = engine::ResourceStore::Main();
  const auto* prefab = dynamic_cast<const engine::Template*>(&store.Load(data.PrefabPath()));
  if (!prefab) {
    throw engine::ContentError(store.FileOf(data.Path()).string(), "/fields/PrefabPath",
                               "\"" + data.PrefabPath() + "\" is no template");
  }
  _level = &engine::Instantiate(*prefab, *gameObject().GetScene());
}

void SimpleLevelGenerator::OnCleanUp() {
  // The handle gives null if the copy is already gone, so cleaning up twice or before any level
  // does nothing.
  if (engine::GameObject* level = _level.Get()) engine::Destroy(*level);
  _level = nullptr;
}

}  // namespace game
