/*
 * Carries a pick-up from being taken to being paid. Take stores the completion and fires _onTook;
 * StartTakeAnimation, callable from content, hands the object to the animator, whose callback runs
 * the stored completion. CurrencyCollector's completion then calls Sale, which pays, announces and
 * removes the coin.
 */
#include "game/economy/CollectableCurrency.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/core/events/EventManager.h"
#include "game/economy/CanvasAnimator.h"
#include "game/economy/Currency.h"
#include "game/meta/tracking/TrackableKeys.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/ComponentStorage.h"

namespace game {

SE_CLASS(CollectableCurrency, engine::Component);
SE_TRACKABLE(CollectableCurrency::CollectedAnalyticsKey);

void CollectableCurrency::DeclareFields(engine::FieldList<CollectableCurrency>& fields) {
  fields.Add("Cost", &CollectableCurrency::_cost)
      .AddRequired("_currency", &CollectableCurrency::_currency)
      .AddRequired("Root", &CollectableCurrency::_root)
      .Add("_onTook", &CollectableCurrency::_onTook)
      .Method("StartTakeAnimation", &CollectableCurrency::StartTakeAnimation);
}

// CurrencyCollector finds the coin through this storage, by the game object it touched.
void CollectableCurrency::Awake() { ComponentStorage::Add(*this); }

void CollectableCurrency::OnDestroy() { ComponentStorage::Remove<CollectableCurrency>(*this); }

void CollectableCurrency::Take(Completion onComplete) {
  // Cleared first, so another trigger contact during the flight is refused by the collector's
  // CanTook check.
  _canTook = false;
  // Kept before the flight starts: a coin that is already in line with the counter arrives in
  // the flight's first step, and must still be paid.
  _takeAnimationCompleted = std::move(onComplete);
  _onTook.Invoke();
}

void CollectableCurrency::StartTakeAnimation() {
  CanvasAnimator* animator = CanvasAnimator::Instance();
  if (!animator) return;
  // A handle is captured because the flight also completes when its source is gone.
  animator->MoveTo(*this, [self = engine::Handle<CollectableCurrency>(this)] {
    if (self && self->_takeAnimationCompleted) self->_takeAnimationCompleted(*self);
  });
}

void CollectableCurrency::Sale() {
  if (Currency* currency = _currency.Get()) currency->Add(_cost);
  static const std::string key(CollectedAnalyticsKey);
  // Tracks the full cost, even when a capped currency kept less of it.
  VariableTracker::AddValue(key, _cost);
  EventManager::Invoke("Currency_Added");
  SoundPlayer::PlaySoundFx("Currency_Added");
  if (engine::World* running = world()) running->Service<engine::Haptics>().VibratePeek();
  if (!_root) return;
  // Destruction waits for the root's callback, and the handle covers an object that went in the
  // meantime.
  _root->Disable([self = engine::Handle<CollectableCurrency>(this)] {
    if (self) engine::Destroy(self->gameObject());
  });
}

}  // namespace game
