/*
 * Gives the popup two ways out, both ending in the base Close.
 */
#include "game/ui/popups/BonusLevelPopup.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(BonusLevelPopup, Popup);

void BonusLevelPopup::DeclareFields(engine::FieldList<BonusLevelPopup>& fields) {
  fields.Method("NoThanks", &BonusLevelPopup::NoThanks).Method("SetSpecialLevel", &BonusLevelPopup::SetSpecialLevel);
}

void BonusLevelPopup::NoThanks() {
  // Calling an empty std::function throws, so a popup that was never initialized skips this and
  // just closes.
  if (_endClickAction) _endClickAction();
  Close();
}

void BonusLevelPopup::SetSpecialLevel() {
  spdlog::info("This ADS Invoke");
  Close();
}

}  // namespace game
