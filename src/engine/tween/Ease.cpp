/*
 * Maps a progress value to its eased value through the tweeny easing function that matches the
 * chosen Ease. The curves are run from 0 to 1, so the result can serve directly as a blend weight
 * between a start and an end value.
 */
#include "engine/tween/Ease.h"

#include <tweeny/easing.h>

namespace engine {

float ApplyEase(Ease ease, float progress) {
  using e = tweeny::easing;
  switch (ease) {
    case Ease::Linear: return progress;
    // Progress 0.5 gives 0.25 here, as the quadratic squares it.
    case Ease::InQuad: return e::quadraticIn.run(progress, 0.0f, 1.0f);
    case Ease::OutQuad: return e::quadraticOut.run(progress, 0.0f, 1.0f);
    case Ease::InOutQuad: return e::quadraticInOut.run(progress, 0.0f, 1.0f);
    case Ease::InCubic: return e::cubicIn.run(progress, 0.0f, 1.0f);
    case Ease::OutCubic: return e::cubicOut.run(progress, 0.0f, 1.0f);
    case Ease::InOutCubic: return e::cubicInOut.run(progress, 0.0f, 1.0f);
    case Ease::InSine: return e::sinusoidalIn.run(progress, 0.0f, 1.0f);
    case Ease::OutSine: return e::sinusoidalOut.run(progress, 0.0f, 1.0f);
    case Ease::InOutSine: return e::sinusoidalInOut.run(progress, 0.0f, 1.0f);
    case Ease::InBack: return e::backIn.run(progress, 0.0f, 1.0f);
    case Ease::OutBack: return e::backOut.run(progress, 0.0f, 1.0f);
    case Ease::OutBounce: return e::bounceOut.run(progress, 0.0f, 1.0f);
    case Ease::OutElastic: return e::elasticOut.run(progress, 0.0f, 1.0f);
  }
  // Reached only by a value outside the cases above, which is then treated as linear.
  return progress;
}

}  // namespace engine
