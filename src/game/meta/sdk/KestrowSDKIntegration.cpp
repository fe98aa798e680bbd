/*
 * Turns level events and shop upgrades into calls on the publisher's SDK service. Awake subscribes
 * the one surviving bridge, and every subscription is held in _disposal until OnDestroy ends it. A
 * level load stores its time and reports the start; a win or a loss goes through ReportFinished,
 * which measures play time from that stored time.
 */
#include "game/meta/sdk/KestrowSDKIntegration.h"

#include <cmath>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/AssetName.h"
#include "game/economy/ShopItem.h"
#include "game/levels/LevelManager.h"

namespace game {

SE_CLASS(KestrowSDKIntegration, engine::Component);

void KestrowSDKIntegration::DeclareFields(engine::FieldList<KestrowSDKIntegration>& fields) {
  fields.Add("TrackingItems", &KestrowSDKIntegration::TrackingItems);
}

// Rounds down to whole seconds after adding a millionth, so a sum of frame times that falls just
// short still counts: 2.9999995 gives 3, while 2.99 gives 2.
int KestrowSDKIntegration::CurrentLevelPlaytime() const {
  const double seconds = world()->time().TimeSinceStart() - _levelLoadedAt;
  // A second that is due counts, as a timed wait of one second would.
  return static_cast<int>(std::floor(seconds + 1e-6));
}

void KestrowSDKIntegration::Awake() {
  if (KestrowSDKIntegration* first = _instance.Get(); first && first != this) {
    // Two bridges would report every event twice.
    spdlog::info("{}: the publisher SDK bridge {} reports already; this one removes itself", Describe(),
                 first->Describe());
    world()->Destroy(gameObject());
    // Leaves before any subscription is made, so the duplicate has nothing to report and its
    // OnDestroy finds nothing to dispose.
    return;
  }
  _instance = this;
  world()->DontDestroyOnLoad(gameObject());
  // AddTo puts the subscription into _disposal; one made without it would outlast the bridge and
  // call into a destroyed object.
  AddTo(LevelManager::LevelLoaded.Add(this, &KestrowSDKIntegration::OnResetLevel), _disposal);
  AddTo(EventManager::Add(GameStatesEM::OnFail, this, &KestrowSDKIntegration::OnLevelFailed), _disposal);
  AddTo(EventManager::Add(GameStatesEM::OnWin, this, &KestrowSDKIntegration::OnLevelWin), _disposal);
  for (const auto& tracked : TrackingItems) {
    ShopItem* item = tracked.Get();
    // An empty entry in the tracked list is skipped and the rest are still subscribed.
    if (!item) continue;
    // The item is captured because the event hands over only the upgrade, which is not used: the
    // report carries the item's name and the level index at the time of purchase.
    _disposal.Add(item->Upgraded().Add([this, item](Upgrade* const&) {
      Sdk().UpgradeBought(AssetName(*item), LevelManager::LevelIndex());
    }));
  }
}

// Gives play time a starting point until the first level load replaces it.
void KestrowSDKIntegration::Start() { _levelLoadedAt = world()->time().TimeSinceStart(); }

// The shop items outlive the bridge: their subscriptions end with it, like the others.
void KestrowSDKIntegration::OnDestroy() { _disposal.Dispose(); }

void KestrowSDKIntegration::OnResetLevel() {
  // Restarts the play time that ReportFinished will send, so a level loaded at 40 seconds and won
  // at 65.4 reports 25.
  _levelLoadedAt = world()->time().TimeSinceStart();
  Sdk().LevelStart(std::to_string(LevelManager::LevelIndex()));
}

void KestrowSDKIntegration::OnLevelWin() { ReportFinished(engine::LevelResult::Win); }

void KestrowSDKIntegration::OnLevelFailed() { ReportFinished(engine::LevelResult::Lose); }

// Shared by win and loss so that both send the same level index, read at the moment of the event,
// and the same measure of time. It leaves the stored load time as it is.
void KestrowSDKIntegration::ReportFinished(engine::LevelResult result) {
  Sdk().LevelFinished(std::to_string(LevelManager::LevelIndex()), result, CurrentLevelPlaytime());
}

engine::KestrowIntegration& KestrowSDKIntegration::Sdk() { return world()->Service<engine::KestrowIntegration>(); }

}  // namespace game
