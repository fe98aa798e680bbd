#include "engine/time/DueOrder.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace engine {
namespace {

// Microseconds, as Time::Reached counts moments within one as the same.
long long Micros(double seconds) { return std::llround(seconds * 1e6); }

}  // namespace

long long LateByWholeFrame(const Time& time) { return Micros(time.UnscaledDeltaTime()); }

long long LateBy(const Time& time, double realNow, bool realClock, double dueAt) {
  const double frame = time.UnscaledDeltaTime();
  double late = frame;
  if (realClock) {
    late = realNow - dueAt;
  } else if (time.TimeScale() > 0) {
    late = (time.FrameTime() - dueAt) / time.TimeScale();
  }
  return Micros(std::clamp(late, 0.0, frame));
}

unsigned long long NextWaitOrder() {
  // Main thread only, like the rest of the frame loop.
  static unsigned long long next = 0;
  return ++next;
}

}  // namespace engine
