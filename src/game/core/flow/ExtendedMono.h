#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace game {

/// A component with waits that run a callback later, as routines it owns (they end with it).
class ExtendedMono : public engine::Component {
 public:
  /// Runs `endAction` (if set) once `time` seconds of scaled game time have passed.
  void InvokeAtTime(float time, std::function<void()> endAction);
  engine::RoutineBody WaitPlugin(float time, std::function<void()> endAction);
  /// Checks `cond` once a frame, starting in this one; the first time it holds, runs
  /// `endAction` (if set), and the routine ends in the next frame.
  void InvokeAtCondition(std::function<bool()> cond, std::function<void()> endAction);
  engine::RoutineBody WaitConditionPlugin(std::function<bool()> cond, std::function<void()> endAction);
};

}  // namespace game
