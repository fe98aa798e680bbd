/*
 * Computes world placement from local values by walking up the parent chain, and moves objects
 * between parents. Setters change local values and mark the subtree dirty; LocalToWorld rebuilds
 * the matrix on demand, ancestors first, so a clean transform has only clean ancestors. World
 * setters convert through the parent and end in the local setters. SetParent hands the owning
 * pointer from one GameObject or Scene list to another and then refreshes activity.
 */
#include "engine/scene/Transform.h"

#include <cassert>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <spdlog/spdlog.h>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {

void Transform::SetLocalPosition(glm::vec3 position) {
  _localPosition = position;
  MarkDirty();
}

void Transform::SetLocalRotation(glm::quat rotation) {
  // Kept at unit length, since the matrix conversion and the products in Rotation() expect a pure
  // rotation.
  _localRotation = glm::normalize(rotation);
  MarkDirty();
}

void Transform::SetLocalScale(glm::vec3 scale) {
  _localScale = scale;
  MarkDirty();
}

const glm::mat4& Transform::LocalToWorld() const {
  if (_dirty) {
    // Scales first, then rotates, then moves. Under an unrotated parent at x 10 with scale 2, a
    // local x of 1 lands at world x 12.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                      glm::scale(glm::mat4(1.0f), _localScale);
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _dirty = false;
  }
  return _localToWorld;
}

// Needs a nonzero scale on each axis up the chain; otherwise the matrix has no inverse.
glm::mat4 Transform::WorldToLocal() const { return glm::inverse(LocalToWorld()); }

glm::vec3 Transform::Position() const { return glm::vec3(LocalToWorld()[3]); }

// Multiplies the quaternions instead of reading the matrix, where scale is mixed in.
glm::quat Transform::Rotation() const {
  return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation;
}

glm::vec3 Transform::LossyScale() const {
  return _parent ? _parent->LossyScale() * _localScale : _localScale;
}

void Transform::SetPosition(glm::vec3 position) {
  SetLocalPosition(_parent ? glm::vec3(_parent->WorldToLocal() * glm::vec4(position, 1.0f)) : position);
}

void Transform::SetRotation(glm::quat rotation) {
  // World is parent times local, so the parent's inverse goes on the left: parent yaw 30 and
  // wanted yaw 90 give local yaw 60.
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(glm::vec3 position, glm::quat rotation) {
  SetPosition(position);
  SetRotation(rotation);
}

glm::vec3 Transform::EulerAngles() const {
  // Y-X-Z order (yaw, pitch, roll): rotation = Ry * Rx * Rz.
  glm::mat3 m = glm::mat3_cast(Rotation());
  // m[2][1] is minus the sine of the pitch; the clamp keeps rounding just past 1 from making asin
  // return NaN.
  float x = std::asin(glm::clamp(-m[2][1], -1.0f, 1.0f));
  float y;
  float z;
  if (std::abs(m[2][1]) < 0.9999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Near a pitch of 90 or -90 degrees yaw and roll turn about the same axis, so roll is set to 0
    // and yaw carries both.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  glm::vec3 degrees = glm::degrees(glm::vec3(x, y, z));
  for (int i = 0; i < 3; ++i) {
    // Negative angles move up by a full turn: -10 reads back as 350.
    if (degrees[i] < 0) degrees[i] += 360.0f;
  }
  return degrees;
}

void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(EulerRotation(degrees)); }

glm::quat Transform::EulerRotation(glm::vec3 degrees) {
  glm::vec3 r = glm::radians(degrees);
  return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
         glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
  glm::vec3 direction = target - Position();
  // This is the squared length: a target closer than about 1e-6 gives no usable direction, so the
  // rotation stays.
  if (glm::dot(direction, direction) < 1e-12f) return;
  direction = glm::normalize(direction);
  if (std::abs(glm::dot(direction, glm::normalize(up))) > 0.9999f) up = glm::vec3(0, 0, 1);
  // quatLookAtLH looks down +Z, the engine's forward.
  SetRotation(glm::quatLookAtLH(direction, up));
}

glm::vec3 Transform::TransformPoint(glm::vec3 local) const {
  return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(glm::vec3 world) const {
  return glm::vec3(WorldToLocal() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::TransformDirection(glm::vec3 local) const { return Rotation() * local; }

glm::vec3 Transform::InverseTransformDirection(glm::vec3 world) const {
  return glm::inverse(Rotation()) * world;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // IsChildOf also counts the object itself, so this refuses self-parenting too.
  if (parent && parent->IsChildOf(*this)) {
    spdlog::warn("'{}' cannot become a child of its own descendant '{}'", _owner->Name(), parent->_owner->Name());
    return;
  }
  // A tree running its destruction hooks is freed as it stands.
  if (_owner->_fate == GameObject::Fate::Doomed || (parent && parent->_owner->_fate == GameObject::Fate::Doomed)) {
    spdlog::warn("'{}' not moved under '{}': {} being destroyed", _owner->Name(),
                 parent ? parent->_owner->Name() : std::string("the scene root"),
                 _owner->_fate == GameObject::Fate::Doomed ? "it is" : "that object is");
    return;
  }

  // Read before the detach, while _parent still leads to the old ancestors.
  glm::vec3 worldPosition = Position();
  glm::quat worldRotation = Rotation();
  glm::vec3 worldScale = LossyScale();

  GameObject& self = *_owner;
  std::unique_ptr<GameObject> owned =
      _parent ? _parent->_owner->DetachChild(self) : self._scene->DetachRoot(self);
  if (parent) {
    parent->_owner->AttachChild(std::move(owned), parent->_owner->_children.size());
  } else {
    Scene* scene = self._scene;
    assert(scene && "a template object cannot become a root");
    scene->AttachRoot(std::move(owned), scene->_roots.size());
  }

  if (worldPositionStays) {
    _localPosition = parent ? glm::vec3(parent->WorldToLocal() * glm::vec4(worldPosition, 1.0f)) : worldPosition;
    _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * worldRotation) : worldRotation;
    glm::vec3 parentScale = parent ? parent->LossyScale() : glm::vec3(1.0f);
    // World scale 2 under a parent of scale 4 becomes local 0.5.
    _localScale = worldScale / parentScale;
  }
  MarkDirty();
  // Comes last, so that hooks run by the activity change see the new placement.
  self.RefreshActivity();
}

std::size_t Transform::ChildCount() const { return _owner->_children.size(); }

Transform& Transform::Child(std::size_t index) const { return _owner->_children.at(index)->_transform; }

Transform& Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &ancestor) return true;
  }
  return false;
}

std::size_t Transform::SiblingIndex() const {
  // A root outside a scene searches its own children, which do not hold it, and so gets 0.
  const auto& siblings = _parent ? _parent->_owner->_children
                                 : (_owner->_scene ? _owner->_scene->Roots() : _owner->_children);
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].get() == _owner) return i;
  }
  return 0;
}

void Transform::MarkDirty() {
  if (_dirty) return;  // descendants are dirty already
  _dirty = true;
  for (auto& child : _owner->_children) child->_transform.MarkDirty();
}

}  // namespace engine
