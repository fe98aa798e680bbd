#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/core/events/DisposeContainer.h"
#include "game/meta/quests/QuestsSectionRefill.h"

namespace game {

class QuestPresentor;
class QuestsSectionHeader;

/// The daily or the weekly page of the quests popup: its refill, one row per active quest of
/// its pool and the time left until the next refill, refreshed on every quest tick while the
/// page is shown.
class QuestsSection final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<QuestsSection>& fields);

  void Init(const std::string& timerKey, const QuestsTypeInfo& info);
  /// Refill check, rows, header.
  void UpdateData();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Listen();
  void UpdateQuests();

  engine::Handle<QuestsSectionHeader> _header;
  std::vector<engine::Handle<QuestPresentor>> _questPresentors;
  std::optional<QuestsSectionRefill> _refill;
  std::optional<DisposeContainer> _subscription;
};

}  // namespace game
