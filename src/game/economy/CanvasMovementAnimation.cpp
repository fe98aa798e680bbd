/*
 * Moves the source's transform toward the point the animator reports, one step per frame, until
 * their x values are close or either object is gone. Both endings go through Complete, which runs
 * the callback and then disposes.
 */
#include "game/economy/CanvasMovementAnimation.h"

#include <cmath>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "game/economy/CanvasAnimator.h"

namespace game {

CanvasMovementAnimation::CanvasMovementAnimation(const CanvasAnimator& positionProvider, engine::Component& source,
                                                 const MovementAnimationParameters& parameters, Completion onComplete)
    : _parameters(parameters),
      _positionProvider(&positionProvider),
      _source(&source),
      _onComplete(std::move(onComplete)) {
  _routine = source.StartRoutine([this] { return Step(); });
}

CanvasMovementAnimation::~CanvasMovementAnimation() { Dispose(); }

engine::Wait CanvasMovementAnimation::Step() {
  const CanvasAnimator* provider = _positionProvider.Get();
  engine::Component* source = _source.Get();
  if (!provider || !source) {
    // Losing the animator or the source also counts as an end, so the callback still runs without
    // an arrival.
    Complete();
    return engine::Wait::Stop();
  }
  const glm::vec3 target = provider->GetWorldPosition();
  engine::Transform& mover = source->transform();
  const glm::vec3 position = mover.Position();
  // Only x decides arrival: the counter sits at the top of a portrait screen, so the pick-up
  // reaches it sideways long before it matches the depth.
  if (std::abs(target.x - position.x) < _parameters.StopDistance) {
    Complete();
    return engine::Wait::Stop();
  }
  const float frameTime = static_cast<float>(source->world()->time().DeltaTime());
  // The step is a share of the remaining gap: if Distance * Speed * frameTime is 0.1, a gap of 10
  // shrinks to 9, then 8.1, so the flight slows as it nears.
  mover.SetPosition(position + (target - position) * _parameters.Distance * _parameters.Speed * frameTime);
  return engine::Wait::Frame();
}

void CanvasMovementAnimation::Complete() {
  // The local keeps the callable alive while it runs, even if it leads to Dispose, which clears
  // the member.
  Completion onComplete = std::move(_onComplete);
  if (onComplete) onComplete();
  Dispose();
}

void CanvasMovementAnimation::Dispose() {
  if (engine::Component* source = _source.Get()) {
    source->StopRoutine(_routine);
    source->StopAllRoutines();
  }
  _positionProvider = nullptr;
  _routine = {};
  // With the source forgotten, a second Dispose, such as the destructor's, stops no routines.
  _source = nullptr;
  _onComplete = nullptr;
}

}  // namespace game
