/*
 * Keeps the badge in step with the daily reward by asking CanShow on enable and again from a
 * repeating routine. Awake has to come before Refresh, which reads _daily when the badge is
 * present.
 */
#include "game/ui/views/DailyRewardBadge.h"

#include "engine/content/ClassRegistry.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(DailyRewardBadge, engine::Component);

void DailyRewardBadge::DeclareFields(engine::FieldList<DailyRewardBadge>& fields) {
  fields.AddRequired("_badge", &DailyRewardBadge::_badge).Method("Refresh", &DailyRewardBadge::Refresh);
}

void DailyRewardBadge::Awake() { _daily.emplace(world()->Service<engine::WallClock>()); }

void DailyRewardBadge::OnEnable() {
  Refresh();
  // Overwriting the handle of a ticker still running would leave no way to stop it from here.
  StopRoutine(_ticker);
  _ticker = StartRoutine(engine::Sequence().Wait(engine::Wait::RealSeconds(0.5)).Then([this] { Refresh(); }).Forever());
}

void DailyRewardBadge::Refresh() {
  if (engine::GameObject* badge = _badge.Get()) badge->SetActive(_daily->CanShow());
}

}  // namespace game
