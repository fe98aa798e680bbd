/*
 * Keeps one page of quest rows up to date. Init creates the refill and starts listening; from then
 * on disabling drops the subscription and enabling renews it with a fresh update. Each change
 * notice runs the refill check, the rows and the header, in that order.
 */
#include "game/ui/quests/QuestsSection.h"

#include "engine/content/ClassRegistry.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/meta/quests/QuestManager.h"
#include "game/ui/quests/QuestPresentor.h"
#include "game/ui/quests/QuestsSectionHeader.h"

namespace game {

SE_CLASS(QuestsSection, engine::Component);

void QuestsSection::DeclareFields(engine::FieldList<QuestsSection>& fields) {
  fields.Add("_header", &QuestsSection::_header).Add("_questPresentors", &QuestsSection::_questPresentors);
}

void QuestsSection::Init(const std::string& timerKey, const QuestsTypeInfo& info) {
  _refill.emplace(world()->Service<engine::WallClock>(), timerKey, info);
  Listen();
}

void QuestsSection::OnEnable() {
  // An enable before Init has no refill to show yet; Init starts the listening itself.
  if (_refill) Listen();
}

void QuestsSection::OnDisable() {
  if (_subscription) _subscription->Invoke();
  _subscription.reset();
}

void QuestsSection::Listen() {
  // Drops an earlier subscription first, so repeated calls never leave two.
  OnDisable();
  // Updated before subscribing, so a change raised by this first refill check doesn't call back
  // into it.
  UpdateData();
  _subscription = QuestManager::AnyQuestDataChanged.Add(this, &QuestsSection::UpdateData);
}

void QuestsSection::UpdateData() {
  if (!_refill) return;
  // Comes before the rows are read, so they show the quests of the new period.
  _refill->RequestToResetQuests();
  UpdateQuests();
  if (QuestsSectionHeader* header = _header.Get()) header->SectionUpdate(_refill->Timer());
}

void QuestsSection::UpdateQuests() {
  const std::vector<QuestData> records = _refill->ActiveQuests();
  for (std::size_t i = 0; i < _questPresentors.size(); ++i) {
    QuestPresentor* view = _questPresentors[i].Get();
    if (!view) continue;
    // With five rows and three records, rows 0 to 2 are filled and 3 and 4 hidden. Records beyond
    // the last row aren't shown.
    view->gameObject().SetActive(i < records.size());
    if (i < records.size()) view->UpdateView(records[i]);
  }
}

}  // namespace game
