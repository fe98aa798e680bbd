#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"

namespace engine {

class Component;
class Time;

/// Runs the timed routines of a world. Each routine belongs to a component and
/// resumes in the frame phase its wait names.
class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time, const double& realNow);

  /// Runs `body` at once up to its first wait; empty handle if it ended there.
  RoutineHandle Start(const Component& owner, RoutineBody body);
  void Stop(RoutineHandle handle);
  void StopAll(const Component& owner);
  std::size_t Count() const;

  void RunFixedStep();   // after each physics step
  void RunFrame();       // after the per-frame hooks
  void RunEndOfFrame();  // after drawing

 private:
  struct Entry {
    unsigned long long id = 0;
    Handle<const Component> owner;
    RoutineBody body;
    Wait wait = Wait::Stop();
    long long waitFrame = 0;          // frame in which the wait was set
    unsigned long long waitSerial = 0;  // phase run in which it was set
    double resumeAt = 0;              // for timed waits, scaled or real
  };

  void Resume(std::size_t index);
  void SetWait(Entry& entry, Wait wait);
  bool DueThisFrame(const Entry& entry) const;
  void RunPhase(Wait::Kind kind, bool framePhase);
  void Compact();

  const Time& _time;
  const double& _realNow;
  std::vector<Entry> _entries;
  unsigned long long _nextId = 1;
  unsigned long long _serial = 0;
  int _walking = 0;
};

}  // namespace engine
