/*
 * Runs a shop item's purchase and adds haptic and sound feedback only after the item reports
 * success.
 */
#include "game/economy/ShopHandler.h"

#include "engine/platform/Haptics.h"
#include "game/audio/SoundPlayer.h"
#include "game/economy/ShopItem.h"

namespace game {

bool ShopHandler::TryBuy(ShopItem& item, engine::World& world) {
  if (!item.TryBuy()) return false;
  world.Service<engine::Haptics>().VibratePeek();
  SoundPlayer::PlaySoundFx("Upgrade_Successful");
  return true;
}

}  // namespace game
