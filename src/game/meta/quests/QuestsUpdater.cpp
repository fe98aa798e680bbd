/*
 * Keeps one updater for the run and drives the quests from it. Awake claims the instance and
 * builds both section refills; Start refills at once, then repeats a wait, a tick of the active
 * quests and another refill. Start and Refill depend on what Awake set up.
 */
#include "game/meta/quests/QuestsUpdater.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/core/config/MetaGameConfig.h"
#include "game/meta/quests/QuestManager.h"
#include "game/meta/quests/QuestsConfig.h"

namespace game {

SE_CLASS(QuestsUpdater, engine::Component);

void QuestsUpdater::DeclareFields(engine::FieldList<QuestsUpdater>& /*fields*/) {}

QuestsConfig& QuestsUpdater::Config() const { return QuestsConfig::Instance(); }

void QuestsUpdater::Awake() {
  // With quests switched off no updater claims the instance, so Instance() stays null.
  if (_instance || !ObjectConfig::Require<MetaGameConfig>().EnableQuests()) {
    world()->Destroy(gameObject());
    return;
  }
  _instance = this;
  world()->DontDestroyOnLoad(gameObject());
  const auto& clock = world()->Service<engine::WallClock>();
  _daily.emplace(clock, std::string(QuestsConfig::DAILY_REFILL_KEY), Config().DailyQuests);
  _weekly.emplace(clock, std::string(QuestsConfig::WEEKLY_REFILL_KEY), Config().WeeklyQuests);
}

void QuestsUpdater::Start() {
  // An updater that stood down has empty _daily and _weekly, which Refill would dereference.
  if (_instance != this) return;
  Refill();
  StartRoutine(engine::Sequence()
                   .Wait(engine::Wait::Seconds(Config().UpdateQuestsTime))
                   .Then([this] {
                     // The first tick counts the whole game time since the start.
                     const double now = world()->time().TimeSinceStart();
                     // Passes the time that really went by, not the configured interval: ticks at
                     // 10.0 and 11.2 count 1.2 seconds even with an interval of 0.9.
                     QuestManager::Tick(static_cast<float>(now - _previousTick), world()->Service<engine::WallClock>());
                     _previousTick = now;
                     // Comes after the tick, so quests whose lifetime has just ended are dropped
                     // before a new set is drawn.
                     Refill();
                   })
                   .Forever());
}

void QuestsUpdater::OnDestroy() {
  // A second updater being destroyed must leave the first one's claim alone.
  if (_instance == this) _instance = nullptr;
}

void QuestsUpdater::Refill() {
  _daily->RequestToResetQuests();
  _weekly->RequestToResetQuests();
}

}  // namespace game
