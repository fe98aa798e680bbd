#pragma once

#include <string_view>

#include "engine/core/Object.h"
#include "game/meta/quests/QuestsConfig.h"
#include "game/ui/popups/Popup.h"

namespace game {

class QuestsSection;

/// The daily and weekly quests, each on its own page; opening it refills a section whose
/// period has run out.
class QuestsPopup final : public Popup {
 public:
  static constexpr std::string_view PREFS_KEY_DAILY = QuestsConfig::DAILY_REFILL_KEY;
  static constexpr std::string_view PREFS_KEY_WEEKLY = QuestsConfig::WEEKLY_REFILL_KEY;

  static void DeclareFields(engine::FieldList<QuestsPopup>& fields);

 protected:
  void OnAwake() override;

 private:
  engine::Handle<QuestsSection> _dailySecton;
  engine::Handle<QuestsSection> _weeklySecton;
  engine::Handle<QuestsConfig> _config;
};

}  // namespace game
