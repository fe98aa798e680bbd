/*
 * Computes where a virtual camera stands and looks. UpdateState takes the wanted place from
 * BodyPosition, lets the extensions change it, damps the way there from the last state, then turns
 * to the look-at target and stores the result for the brain. Enabling puts the camera in the
 * world's registry, through which the brain reaches it, and disabling takes it out.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "engine/camera/CameraExtension.h"
#include "engine/camera/CameraRegistry.h"
#include "engine/camera/CameraTargetGroup.h"
#include "engine/content/ClassRegistry.h"
#include "engine/core/Guarded.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(VirtualCamera, Component);

namespace {

// The part of `gap` closed in `deltaTime` when 99% of it closes in `seconds`.
float Damped(float gap, float seconds, float deltaTime) {
  if (seconds <= 0.0f) return gap;
  constexpr float kLn100 = 4.60517019f;
  // Exponential, so the frame rate does not matter: after half of `seconds` a tenth of the gap is
  // left, and a second such step leaves a tenth of that, 1%.
  return gap * (1.0f - std::exp(-kLn100 / seconds * deltaTime));
}

}  // namespace

void VirtualCamera::Target::Set(Transform* target) {
  object = target ? &target->gameObject() : nullptr;
  // Looked up just once: a group added to the object later goes unnoticed until the target is set
  // again.
  group = target ? target->gameObject().GetComponent<CameraTargetGroup>() : nullptr;
}

Transform* VirtualCamera::Target::Get() const {
  GameObject* o = object.Get();
  return o ? &o->transform() : nullptr;
}

glm::vec3 VirtualCamera::Target::AimPoint() const {
  const CameraTargetGroup* g = group.Get();
  // Without a group the object must still exist, so callers check Get() first.
  return g ? g->Centre() : Get()->Position();
}

Transform* VirtualCamera::Follow() const { return _followTarget.Get(); }
// Keeps the last state, so an enabled camera glides to the new target by its damping.
void VirtualCamera::SetFollow(Transform* target) { _followTarget.Set(target); }
Transform* VirtualCamera::LookAt() const { return _lookAtTarget.Get(); }
void VirtualCamera::SetLookAt(Transform* target) { _lookAtTarget.Set(target); }

void VirtualCamera::OnTargetObjectWarped(const Transform& target, glm::vec3 positionDelta) {
  // Shifting the last position by the same amount leaves the gap to the target unchanged, so
  // damping sees no jump.
  if (_hasState && _followTarget.Get() == &target) _state.position += positionDelta;
}

glm::vec3 VirtualCamera::BodyPosition() const {
  const Transform* follow = _followTarget.Get();
  if (!follow) return transform().Position();
  glm::vec3 offset = _body.offset;
  if (_body.binding == CameraBinding::Target) offset = follow->Rotation() * offset;
  const CameraTargetGroup* group = _followTarget.group.Get();
  if (group && _body.groupFraming > 0.0f) {
    // The distance at which the sphere fills the wanted share of the view height: radius 10, share
    // 0.8 and 60 degrees give 10 / (0.8 * 0.577), about 21.7. The default offset is about 14.1
    // long and so grows by 1.53.
    float needed = group->Radius() / (_body.groupFraming * std::tan(glm::radians(_fov) * 0.5f));
    float length = glm::length(offset);
    // An offset of length zero has no direction to back off along, and would divide by zero.
    if (length > 0.0f && needed > length) offset *= needed / length;
  }
  return _followTarget.AimPoint() + offset;
}

void VirtualCamera::UpdateState(float deltaTime) {
  glm::vec3 raw = BodyPosition();
  for (std::size_t i = 0; i < _extensions.size(); ++i) {
    CameraExtension* extension = _extensions[i];
    Guarded(extension, "AfterBody", [&] { extension->AfterBody(*this, raw); });
  }
  glm::vec3 position = raw;
  if (_hasState) {
    glm::vec3 gap = raw - _state.position;
    for (int axis = 0; axis < 3; ++axis) {
      position[axis] = _state.position[axis] + Damped(gap[axis], _body.damping[axis], deltaTime);
    }
  }
  transform().SetPosition(position);
  // After the move, as the direction depends on the new position; without a target the rotation
  // stays as it is.
  if (_lookAtTarget.Get()) transform().LookAt(_lookAtTarget.AimPoint());
  _state = {position, transform().Rotation(), _fov};
  _hasState = true;
}

// Turns the authored objects into targets with their groups. An authored object replaces a target
// set earlier from code, while an empty field leaves it alone.
void VirtualCamera::Awake() {
  // Authored targets only: code may have set one before the object woke.
  if (GameObject* follow = _follow.Get()) SetFollow(&follow->transform());
  if (GameObject* lookAt = _lookAt.Get()) SetLookAt(&lookAt->transform());
}

void VirtualCamera::OnEnable() {
  // Forgets the place from before it was disabled, so the camera starts at its target instead of
  // gliding there.
  _hasState = false;
  if (World* w = world()) w->Service<CameraRegistry>().Add(*this);
}

void VirtualCamera::OnDisable() {
  if (World* w = world()) {
    if (auto* registry = w->FindService<CameraRegistry>()) registry->Remove(*this);
  }
}

void VirtualCamera::AddExtension(CameraExtension& extension) {
  // Keeps an extension from running twice per update; adding it again moves it to the end of the
  // order.
  RemoveExtension(extension);
  _extensions.push_back(&extension);
}

void VirtualCamera::RemoveExtension(const CameraExtension& extension) { std::erase(_extensions, &extension); }

void VirtualCamera::DeclareFields(FieldList<VirtualCamera>& fields) {
  fields.Add("_priority", &VirtualCamera::_priority)
      .Add("_follow", &VirtualCamera::_follow)
      .Add("_lookAt", &VirtualCamera::_lookAt)
      .Add("_fov", &VirtualCamera::_fov)
      .Add("_body", &VirtualCamera::_body);
}

}  // namespace engine
