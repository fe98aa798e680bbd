/*
 * Sets up the daily and weekly sections as the popup awakes, giving each its own timer key and
 * quest settings so that they refill separately. A section that isn't set is skipped.
 */
#include "game/ui/quests/QuestsPopup.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "game/ui/quests/QuestsSection.h"

namespace game {

SE_CLASS(QuestsPopup, Popup);

void QuestsPopup::DeclareFields(engine::FieldList<QuestsPopup>& fields) {
  fields.Add("_dailySecton", &QuestsPopup::_dailySecton).Add("_weeklySecton", &QuestsPopup::_weeklySecton);
}

void QuestsPopup::OnAwake() {
  _config = &QuestsConfig::Instance();
  if (QuestsSection* daily = _dailySecton.Get()) daily->Init(std::string(PREFS_KEY_DAILY), _config->DailyQuests);
  if (QuestsSection* weekly = _weeklySecton.Get()) weekly->Init(std::string(PREFS_KEY_WEEKLY), _config->WeeklyQuests);
}

}  // namespace game
