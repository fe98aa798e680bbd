#pragma once

#include <string>
#include <string_view>

#include "game/core/config/ObjectConfigOf.h"
#include "game/meta/quests/QuestsTypeInfo.h"

namespace game {

/// The quest sections, how often active quests are ticked, and where quest assets live.
class QuestsConfig final : public ObjectConfigOf<QuestsConfig> {
 public:
  /// Save keys of the sections' refill timers.
  static constexpr std::string_view DAILY_REFILL_KEY = "Meta.QuestsRefushTime.Daily";
  static constexpr std::string_view WEEKLY_REFILL_KEY = "Meta.QuestsRefushTime.Weekly";

  static void DeclareFields(engine::FieldList<QuestsConfig>& fields);

  QuestsTypeInfo DailyQuests;
  QuestsTypeInfo WeeklyQuests;
  /// Seconds of game time between quest ticks.
  float UpdateQuestsTime = 0.9f;
  std::string ScriptablesResourcesPath = "Quests";
};

}  // namespace game
