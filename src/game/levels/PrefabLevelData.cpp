/*
 * Registers the template-based level and checks that its path can be built from. BuildProblems
 * loads the asset without throwing and returns at most one problem, filed under the level's own
 * file.
 */
#include "game/levels/PrefabLevelData.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"

namespace game {

SE_CLASS(PrefabLevelData, LevelDataBase);

void PrefabLevelData::DeclareFields(engine::FieldList<PrefabLevelData>& fields) {
  fields.Add("PrefabPath", &PrefabLevelData::_prefabPath);
}

std::vector<engine::ContentProblem> PrefabLevelData::BuildProblems(engine::ResourceStore& store) const {
  std::string why;
  engine::Asset* asset = store.TryLoad(_prefabPath, &why);
  if (asset && dynamic_cast<engine::Template*>(asset)) return {};
  std::string file = store.FileOf(Path()).string();
  // The store's reason is added only when nothing loaded; an asset of another class gets the
  // message below.
  if (!asset) return {{file, "/fields/PrefabPath", "\"" + _prefabPath + "\" names no template: " + why}};
  return {{file, "/fields/PrefabPath", "\"" + _prefabPath + "\" is no template"}};
}

}  // namespace game
