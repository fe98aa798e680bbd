/*
 * Checks the skins catalogue in a given store and gathers the problems instead of stopping at the
 * first. It tests the start slot, then walks each slot's variant entries, and asks each distinct
 * skin whether its outfit loads from that same store. The JSON pointers name the place in the file
 * where each problem sits.
 */
#include "game/economy/skins/SkinsContentCheck.h"

#include <set>
#include <string>

#include "engine/content/ResourceStore.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsConfig.h"

namespace game {

std::vector<engine::ContentProblem> CheckSkins(engine::ResourceStore& store) {
  constexpr const char* kPath = "Configs/SkinsConfig";
  std::vector<engine::ContentProblem> problems;
  // A file that does not load is the file checks' to report.
  const auto* config = dynamic_cast<const SkinsConfig*>(store.TryLoad(kPath));
  if (!config) return problems;
  const std::string file = store.FileOf(kPath).string();
  // Slots count from 0, so with 3 slots a start of 2 passes and 3 is reported. An empty catalogue
  // has no valid start, and even 0 is reported.
  if (config->UnlockFromStartIndex() < 0 || config->UnlockFromStartIndex() >= config->SkinCount()) {
    problems.push_back({file, "/fields/UnlockFromStartIndex",
                        std::to_string(config->UnlockFromStartIndex()) + " is no slot of the " +
                            std::to_string(config->SkinCount()) + " in UnlockedSkinsByGameProgress"});
  }
  std::set<const SkinData*> checked;
  for (std::size_t i = 0; i < config->UnlockedSkinsByGameProgress().size(); ++i) {
    const SkinInfo& slot = config->UnlockedSkinsByGameProgress()[i];
    const std::string pointer = "/fields/UnlockedSkinsByGameProgress/" + std::to_string(i) + "/SkinVariantsByVisual";
    if (slot.SkinVariantsByVisual.empty()) problems.push_back({file, pointer, "no skin: every slot needs one"});
    for (std::size_t j = 0; j < slot.SkinVariantsByVisual.size(); ++j) {
      const SkinDataByVisual& entry = slot.SkinVariantsByVisual[j];
      const std::string place = pointer + "/" + std::to_string(j);
      // The walk goes on to Skin after this, so one entry can yield two problems.
      if (!entry.Visual)
        problems.push_back({file, place + "/Visual", "not set: the entry belongs to no visual variant"});
      const SkinData* skin = entry.Skin.Get();
      if (!skin) {
        problems.push_back({file, place + "/Skin", "not set: the slot has no skin for this variant"});
      } else if (checked.insert(skin).second) {
        if (std::string why = skin->OutfitProblem(store); !why.empty()) {
          // Outfit is a field of the skin asset, so the problem names the skin's file and not the
          // catalogue's.
          problems.push_back({store.FileOf(skin->Path()).string(), "/fields/Outfit", why});
        }
      }
    }
  }
  return problems;
}

}  // namespace game
