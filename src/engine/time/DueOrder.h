#pragma once

#include <cstddef>

namespace engine {

class Time;

/// A routine or timer due in the current frame, for running them all in the
/// order they fell due whichever list they are on.
struct DueWait {
  long long lateBy;          // microseconds of real time since it fell due in this frame
  unsigned long long order;  // when the wait was set: earlier first on a tie
  bool timer;
  std::size_t index;         // in its own list

  /// Longest overdue first.
  bool operator<(const DueWait& other) const {
    return lateBy != other.lateBy ? lateBy > other.lateBy : order < other.order;
  }
};

/// How long ago, within this frame, a wait on the real or the scaled clock
/// fell due; what is already due at the frame's start (a frame wait, a paused
/// clock) counts from the start.
long long LateBy(const Time& time, double realNow, bool realClock, double dueAt);
long long LateByWholeFrame(const Time& time);

/// A number that grows with every wait set, shared by routines and timers.
unsigned long long NextWaitOrder();

}  // namespace engine
