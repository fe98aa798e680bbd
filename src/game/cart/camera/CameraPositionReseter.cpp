/*
 * Records the camera's starting pose in Start and restores it on each level load, or when content
 * calls ResetPosition. The rotation is set directly, while the position goes through the virtual
 * camera as a jump of its follow target.
 */
#include "game/cart/camera/CameraPositionReseter.h"

#include <spdlog/spdlog.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/levels/LevelManager.h"

namespace game {

SE_CLASS(CameraPositionReseter, engine::Component);

void CameraPositionReseter::DeclareFields(engine::FieldList<CameraPositionReseter>& fields) {
  fields.Method("ResetPosition", &CameraPositionReseter::ResetPosition);
}

void CameraPositionReseter::Awake() {
  _camera = gameObject().GetComponent<engine::VirtualCamera>();
  if (!_camera) spdlog::error("{} has no VirtualCamera on its object: it resets nothing", Describe());
}

void CameraPositionReseter::Start() {
  _startPos = transform().Position();
  _startRotation = transform().Rotation();
  _isRecorded = true;
}

void CameraPositionReseter::OnEnable() {
  AddTo(LevelManager::LevelLoaded.Add(this, &CameraPositionReseter::ResetPosition), _dispose);
}

void CameraPositionReseter::ResetPosition() {
  // A level loaded before this camera's first frame finds it still where it started.
  if (!_isRecorded) return;
  transform().SetRotation(_startRotation);
  engine::VirtualCamera* camera = _camera.Get();
  const engine::Transform* target = camera ? camera->Follow() : nullptr;
  // Without a target to report as moved, only the rotation is restored.
  if (!target) return;
  const glm::vec3 at = transform().Position();
  // The offset leads from the present place to the start: from x = 50 back to x = 2 it is -48. A
  // zero y leaves the height alone.
  camera->OnTargetObjectWarped(*target, {_startPos.x - at.x, 0.0f, _startPos.z - at.z});
}

}  // namespace game
