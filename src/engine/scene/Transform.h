#pragma once

#include <cstddef>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine {

class GameObject;

/// Placement of a scene object: local position, rotation and scale relative to
/// its parent, and the world placement they add up to. The world matrix is
/// cached and recomputed only after this transform or an ancestor changed.
/// Ownership of children lives in GameObject; this is the geometric view.
class Transform {
 public:
  explicit Transform(GameObject& owner) : _owner(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_owner; }

  glm::vec3 LocalPosition() const { return _localPosition; }
  glm::quat LocalRotation() const { return _localRotation; }
  glm::vec3 LocalScale() const { return _localScale; }
  void SetLocalPosition(glm::vec3 position);
  void SetLocalRotation(glm::quat rotation);
  void SetLocalScale(glm::vec3 scale);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  /// World scale, exact only without rotated non-uniform parents.
  glm::vec3 LossyScale() const;
  void SetPosition(glm::vec3 position);
  void SetRotation(glm::quat rotation);
  void SetPositionAndRotation(glm::vec3 position, glm::quat rotation);
  void Translate(glm::vec3 worldOffset) { SetPosition(Position() + worldOffset); }

  /// Euler angles in degrees, applied Z, then X, then Y.
  glm::vec3 EulerAngles() const;
  void SetEulerAngles(glm::vec3 degrees);
  /// The rotation of Euler angles in degrees, in the order SetEulerAngles uses.
  static glm::quat EulerRotation(glm::vec3 degrees);

  glm::vec3 Forward() const;  // +Z
  glm::vec3 Right() const;    // +X
  glm::vec3 Up() const;       // +Y
  /// Turns so that Forward() points at the target, keeping `up` up.
  void LookAt(glm::vec3 target, glm::vec3 up = {0, 1, 0});

  const glm::mat4& LocalToWorld() const;
  glm::mat4 WorldToLocal() const;
  glm::vec3 TransformPoint(glm::vec3 local) const;
  glm::vec3 InverseTransformPoint(glm::vec3 world) const;
  glm::vec3 TransformDirection(glm::vec3 local) const;
  glm::vec3 InverseTransformDirection(glm::vec3 world) const;

  Transform* Parent() const { return _parent; }
  /// Moves this object under `parent` (null: to the scene root). With
  /// `worldPositionStays` the world placement is kept and the local one
  /// recomputed; without, the local placement is kept.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  std::size_t ChildCount() const;
  Transform& Child(std::size_t index) const;
  Transform& Root();
  bool IsChildOf(const Transform& ancestor) const;
  std::size_t SiblingIndex() const;

 private:
  friend class GameObject;
  friend class Scene;
  void MarkDirty();

  GameObject* _owner;
  Transform* _parent = nullptr;
  glm::vec3 _localPosition{0.0f};
  glm::quat _localRotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 _localScale{1.0f};
  mutable glm::mat4 _localToWorld{1.0f};
  mutable bool _dirty = true;
};

}  // namespace engine
