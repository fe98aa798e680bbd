/*
 * Runs flights from a source component towards a world point that lies behind a UI target on
 * screen. MoveTo starts a flight with the shared parameters and keeps it in _animations;
 * GetWorldPosition works the point out anew on each call, so it follows the target and the camera.
 */
#include "game/economy/CanvasAnimator.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

SE_CLASS(CanvasAnimator, engine::Component);

void MovementAnimationParameters::DeclareFields(engine::FieldList<MovementAnimationParameters>& fields) {
  fields.Add("Speed", &MovementAnimationParameters::Speed)
      .Add("Distance", &MovementAnimationParameters::Distance)
      .Add("StopDistance", &MovementAnimationParameters::StopDistance);
}

void CanvasAnimator::DeclareFields(engine::FieldList<CanvasAnimator>& fields) {
  fields.AddRequired("_target", &CanvasAnimator::_target)
      .AddRequired("_gameCamera", &CanvasAnimator::_gameCamera)
      .Add("_parameters", &CanvasAnimator::_parameters);
}

// The animator woken last replaces any earlier one as the shared instance.
void CanvasAnimator::Awake() { _instance = this; }

void CanvasAnimator::OnDestroy() {
  // The flights step on their sources; none may outlive the animator they ask for the target.
  _animations.clear();
}

void CanvasAnimator::MoveTo(engine::Component& source, std::function<void()> onComplete) {
  _animations.push_back(std::make_unique<CanvasMovementAnimation>(*this, source, _parameters, std::move(onComplete)));
  // Finished flights are kept only until the next one starts.
  std::erase_if(_animations, [](const auto& animation) { return animation->IsDisposed(); });
}

glm::vec3 CanvasAnimator::GetWorldPosition() const {
  const engine::RectTransform* target = _target.Get();
  const engine::Camera* camera = _gameCamera.Get();
  // Without a target or camera, the animator's own position serves as the destination.
  if (!target || !camera) return transform().Position();
  // The ray runs from the camera through the target's centre, and a larger Distance puts the point
  // further along it.
  return camera->ScreenPointToRay(target->ScreenRect().Center()).GetPoint(_parameters.Distance);
}

}  // namespace game
