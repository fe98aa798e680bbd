/*
 * Stops game time on Fire and counts Updates down to restore it; with 5 frames, the fifth Update
 * does so. Firing during a pause restarts the count.
 */
#include "game/core/actions/HitPauseAction.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(HitPauseAction, ActionBase);

void HitPauseAction::DeclareFields(engine::FieldList<HitPauseAction>& fields) {
  fields.Add("_framesToPause", &HitPauseAction::_framesToPause);
}

void HitPauseAction::Fire() {
  world()->time().SetTimeScale(0);
  _counter = _framesToPause;
}

void HitPauseAction::Update() {
  if (--_counter == 0) world()->time().SetTimeScale(1);
}

}  // namespace game
