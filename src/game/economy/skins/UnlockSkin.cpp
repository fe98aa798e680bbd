/*
 * Pays out a skin as a reward by opening the catalogue slot that holds it; an unset skin gives
 * nothing.
 */
#include "game/economy/skins/UnlockSkin.h"

#include "engine/content/ClassRegistry.h"
#include "game/economy/skins/SkinData.h"
#include "game/economy/skins/SkinsConfig.h"
#include "game/economy/skins/SkinsManager.h"

namespace game {

SE_CLASS(UnlockSkin, IReward);

void UnlockSkin::DeclareFields(engine::FieldList<UnlockSkin>& fields) {
  fields.AddRequired("SkinData", &UnlockSkin::SkinData);
}

void UnlockSkin::TakeReward() {
  // Opening works on slots, so the skin's other visual variants open with it. GetSkinIndex throws
  // if no slot lists the skin.
  if (const game::SkinData* skin = SkinData.Get()) SkinsManager::OpenSkin(SkinsManager::Config().GetSkinIndex(*skin));
}

}  // namespace game
