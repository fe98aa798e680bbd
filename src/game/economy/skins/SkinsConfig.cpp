/*
 * Looks skins up in the catalogue, from slot and visual variant to skin and from skin back to
 * slot. GetAllSkins goes through GetSkin for each slot, so both choose variants and fall back in
 * the same way.
 */
#include "game/economy/skins/SkinsConfig.h"

#include <spdlog/spdlog.h>

#include <set>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/content/ClassRegistry.h"
#include "game/economy/AssetName.h"
#include "game/economy/skins/SkinData.h"
#include "game/levels/visuals/VisualData.h"
#include "game/levels/visuals/VisualManager.h"

namespace game {

SE_CLASS(SkinsConfig, ObjectConfig);

void SkinsConfig::DeclareFields(engine::FieldList<SkinsConfig>& fields) {
  fields.Add("UnlockFromStartIndex", &SkinsConfig::_unlockFromStartIndex)
      .Add("UnlockedSkinsByGameProgress", &SkinsConfig::_unlockedSkinsByGameProgress)
      .Add("LevelPassedVariable", &SkinsConfig::_levelPassedVariable);
}

std::vector<SkinData*> SkinsConfig::GetAllSkins(const VisualData* visual) const {
  std::vector<SkinData*> skins;
  skins.reserve(_unlockedSkinsByGameProgress.size());
  // A slot without a skin still adds a null, so position i in the result remains slot i.
  for (int i = 0; i < SkinCount(); ++i) skins.push_back(GetSkin(i, visual));
  return skins;
}

SkinData* SkinsConfig::GetSkin(int index, const VisualData* visual) const {
  if (index < 0 || index >= SkinCount()) return nullptr;
  if (!visual) visual = VisualManager::SelectedVisual();
  const std::vector<SkinDataByVisual>& entries =
      _unlockedSkinsByGameProgress[static_cast<std::size_t>(index)].SkinVariantsByVisual;
  for (const SkinDataByVisual& entry : entries) {
    // The first entry for the variant decides: if its Skin is unset the result is null, and the
    // fallback below is not tried.
    if (entry.Visual.Get() == visual) return entry.Skin.Get();
  }
  // Said once per slot and variant, as every squad member asks.
  static std::set<std::pair<int, std::string>> reported;
  const std::string name = visual ? visual->Path() : std::string("(none)");
  // emplace reports true only for a new pair, so slot 2 warns once for each variant it lacks. The
  // set is static and lasts for the whole run.
  if (reported.emplace(index, name).second) {
    spdlog::warn("Visual not found: {} (skin slot {} of {}); using the slot's first skin", name, index, Path());
  }
  return entries.empty() ? nullptr : entries.front().Skin.Get();
}

int SkinsConfig::GetSkinIndex(const SkinData& skin) const {
  for (int i = 0; i < SkinCount(); ++i) {
    for (const SkinDataByVisual& entry :
         _unlockedSkinsByGameProgress[static_cast<std::size_t>(i)].SkinVariantsByVisual) {
      // Skins are matched by address, and the first slot holding the skin wins if several list it.
      if (entry.Skin.Get() == &skin) return i;
    }
  }
  throw std::runtime_error("Skin not found: " + AssetName(skin));
}

}  // namespace game
