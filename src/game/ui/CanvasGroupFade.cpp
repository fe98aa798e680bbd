/*
 * Fades a canvas group linearly to a given alpha on the real clock, so a paused game does not hold
 * the fade up.
 */
#include "game/ui/CanvasGroupFade.h"

#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

engine::Tween FadeCanvasGroup(engine::CanvasGroup& group, float alpha, float seconds) {
  auto& tweens = group.world()->Service<engine::Tweens>();
  // An older fade would go on writing its own alpha against the new one.
  tweens.KillTweensOf(group);
  return tweens
      .To(
          group, [&group] { return group.Alpha(); }, [&group](float a) { group.SetAlpha(a); },
          alpha, seconds)
      .SetEase(engine::Ease::Linear)
      .SetClock(engine::TweenClock::Real);
}

}  // namespace game
