/*
 * Writes a timer's remaining time into the section's header text as whole hours and minutes.
 */
#include "game/ui/quests/QuestsSectionHeader.h"

#include <chrono>
#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/meta/daily/RealTimeTimer.h"
#include "game/ui/TextFormat.h"

namespace game {

SE_CLASS(QuestsSectionHeader, engine::Component);

void QuestsSectionHeader::DeclareFields(engine::FieldList<QuestsSectionHeader>& fields) {
  fields.Add("_time", &QuestsSectionHeader::_time).Add("_sectionHeaderTextFormat", &QuestsSectionHeader::_sectionHeaderTextFormat);
}

void QuestsSectionHeader::SectionUpdate(const RealTimeTimer& timer) {
  const auto remaining = std::chrono::duration_cast<std::chrono::seconds>(timer.RemainingTime());
  const auto hours = std::chrono::duration_cast<std::chrono::hours>(remaining);
  // Only the minutes beyond the whole hours: 150 h 7 min 40 s gives 150 and 7, the seconds being
  // cut off. Hours aren't split into days, minutes aren't padded, and the last minute reads as 0
  // and 0.
  const auto minutes = std::chrono::duration_cast<std::chrono::minutes>(remaining - hours);
  if (engine::Text* text = _time.Get()) {
    text->SetText(FormatWith(_sectionHeaderTextFormat, {std::to_string(hours.count()), std::to_string(minutes.count())}));
  }
}

}  // namespace game
