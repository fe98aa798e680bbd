/*
 * Checks each update whether the object has come into the screen bounds during a played level,
 * then raises one callback at once and a second after a delay.
 */
#include "game/combat/SpotPlayer.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "engine/time/Routine.h"
#include "game/cart/ScreenBound.h"
#include "game/core/flow/LevelPlay.h"

namespace game {

SE_CLASS(SpotPlayer, engine::Component);

void SpotPlayer::DeclareFields(engine::FieldList<SpotPlayer>& fields) {
  fields.Add("OnSpotStarted", &SpotPlayer::OnSpotStarted)
      .Add("OnSpoted", &SpotPlayer::OnSpoted)
      .Add("_spotDelay", &SpotPlayer::_spotDelay);
}

void SpotPlayer::Update() {
  if (_isSpoted || !IsLevelPlayed()) return;
  if (!ScreenBound::IsContainTopDown(transform().Position())) return;
  // Set before the callbacks, so their listeners read IsSpoted as true and later updates stop at
  // the first check.
  _isSpoted = true;
  OnSpotStarted.Invoke();
  StartRoutine(engine::Sequence().Wait(engine::Wait::Seconds(_spotDelay)).Then([this] { OnSpoted.Invoke(); }));
}

}  // namespace game
