#pragma once

#include <functional>

#include "engine/core/Object.h"
#include "engine/time/Routine.h"
#include "game/economy/MovementAnimationParameters.h"

namespace engine {
class Component;
}  // namespace engine

namespace game {

class CanvasAnimator;

/// One object flying to the animator's target: the source component's transform, stepped each
/// frame by a routine on the source (so it dies with the source). Destroying it disposes it.
class CanvasMovementAnimation {
 public:
  using Completion = std::function<void()>;

  /// Starts the flight at once.
  CanvasMovementAnimation(const CanvasAnimator& positionProvider, engine::Component& source,
                          const MovementAnimationParameters& parameters, Completion onComplete);
  ~CanvasMovementAnimation();
  CanvasMovementAnimation(const CanvasMovementAnimation&) = delete;
  CanvasMovementAnimation& operator=(const CanvasMovementAnimation&) = delete;

  /// Stops the flight and every other routine of the source, and forgets everything, so a
  /// later completion does nothing.
  void Dispose();
  bool IsDisposed() const { return !_source; }

 private:
  engine::Wait Step();
  void Complete();

  MovementAnimationParameters _parameters;
  engine::Handle<const CanvasAnimator> _positionProvider;
  engine::RoutineHandle _routine;
  engine::Handle<engine::Component> _source;
  Completion _onComplete;
};

}  // namespace game
