/*
 * Links a shop item to the catalogue slot of its skin, for selecting it and for telling whether it
 * is selected; an unset Skin selects nothing and reads as not selected.
 */
#include "game/economy/skins/SkinSelect.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsConfig.h"
#include "game/economy/skins/SkinsManager.h"

namespace game {

SE_CLASS(SkinSelect, ISelected);

void SkinSelect::DeclareFields(engine::FieldList<SkinSelect>& fields) { fields.AddRequired("Skin", &SkinSelect::Skin); }

void SkinSelect::Select() {
  if (const SkinData* skin = Skin.Get()) SkinsManager::SetSelectedSkinIndex(SkinsManager::Config().GetSkinIndex(*skin));
}

bool SkinSelect::IsSelected() const {
  const SkinData* skin = Skin.Get();
  // Slots are compared, not skins, so the item stays selected when another visual variant of the
  // same slot is shown.
  return skin && SkinsManager::Config().GetSkinIndex(*skin) == SkinsManager::SelectedSkinIndex();
}

}  // namespace game
