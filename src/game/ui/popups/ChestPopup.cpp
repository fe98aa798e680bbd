/*
 * Binds the popup's texts, buttons and starting key count to content, and answers the
 * advertisement button with a log line. Opening and closing come from the Popup base.
 */
#include "game/ui/popups/ChestPopup.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

SE_CLASS(ChestPopup, Popup);

void ChestPopup::DeclareFields(engine::FieldList<ChestPopup>& fields) {
  fields.Add("_keyCountText", &ChestPopup::_keyCountText)
      .Add("_coinsCountText", &ChestPopup::_coinsCountText)
      .Add("_addKeysCountText", &ChestPopup::_addKeysCountText)
      .Add("_nextButton", &ChestPopup::_nextButton)
      .Add("_adsButton", &ChestPopup::_adsButton)
      .Add("startKeysCount", &ChestPopup::startKeysCount)
      .Method("ADSAddKey", &ChestPopup::ADSAddKey);
}

// Does not call Close, so the popup stays open after the tap.
void ChestPopup::ADSAddKey() { spdlog::info("Invoke ADS"); }

}  // namespace game
