#pragma once

#include <cstddef>
#include <vector>

#include "engine/time/DueOrder.h"
#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Object;
class Time;
class Timers;

/// Runs the timed routines of a world. Each routine belongs to an owner (a
/// component, which stops them as it goes) and resumes in the frame phase its
/// wait names.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time, const double& realNow);

  /// Runs `body` at once up to its first wait; empty handle if it ended there.
  RoutineHandle Start(const Object& owner, RoutineBody body);
  void Stop(RoutineHandle handle);
  void StopAll(const Object& owner);
  std::size_t Count() const;

  void RunFixedStep();  // after each physics step
  /// After the per-frame hooks: the routines waiting for a frame, seconds or a
  /// condition, and the one-shot `timers`, together in the order they fell due.
  void RunFrame(Timers& timers);
  void RunEndOfFrame();  // after drawing

 private:
  struct Entry {
    unsigned long long id = 0;
    Handle<const Object> owner;
    RoutineBody body;
    Wait wait = Wait::Stop();
    long long waitFrame = 0;          // frame in which the wait was set
    unsigned long long waitSerial = 0;  // phase run in which it was set
    double resumeAt = 0;              // for timed waits, scaled or real
    unsigned long long order = 0;     // NextWaitOrder() when the wait was set
  };

  void Resume(std::size_t index);
  void SetWait(Entry& entry, Wait wait);
  // Whether a frame-phase wait fell due; a condition is only asked when its turn comes.
  /// False for a stopped entry, and stops one whose owner is gone.
  static bool Live(Entry& entry);
  bool FellDueThisFrame(const Entry& entry) const;
  void RunPhase(Wait::Kind kind);
  void Compact();

  const Time& _time;
  const double& _realNow;
  std::vector<Entry> _entries;
  unsigned long long _nextId = 1;
  unsigned long long _serial = 0;
  int _walking = 0;
  std::vector<DueWait> _due;  // kept to spare an allocation each frame
};

}  // namespace engine
