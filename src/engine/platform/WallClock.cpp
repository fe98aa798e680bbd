/*
 * Now() has two sources: the system clock plus an offset, or, once Set has run, the stored time
 * plus the world seconds elapsed since.
 */
#include "engine/platform/WallClock.h"

#include <cmath>

namespace engine {

WallClock::WallClock(World& world) : _world(world) {}

double WallClock::WorldSeconds() const { return _world.clock().Now(); }

WallClock::TimePoint WallClock::Now() const {
  if (!_setAt) return std::chrono::system_clock::now() + _systemOffset;
  // Rounds to the nearest millisecond: 0.0166 elapsed seconds become 17 ms.
  const auto since = std::chrono::milliseconds(std::llround((WorldSeconds() - _worldSecondsAtSet) * 1000.0));
  return *_setAt + since;
}

void WallClock::Set(TimePoint time) {
  _setAt = time;
  _worldSecondsAtSet = WorldSeconds();
}

void WallClock::Advance(std::chrono::milliseconds by) {
  if (_setAt) {
    *_setAt += by;
  } else {
    _systemOffset += by;
  }
}

void WallClock::UseSystemClock() {
  _setAt.reset();
  _systemOffset = std::chrono::milliseconds(0);
}

}  // namespace engine
