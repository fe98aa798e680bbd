#pragma once

#include <span>

#include <glm/vec3.hpp>

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

/// Where two solid colliders touch, seen from the receiving side.
struct ContactPoint {
  glm::vec3 point{0.0f};
  /// Unit vector from the other collider towards the receiving one.
  glm::vec3 normal{0.0f};
  /// Negative while the two overlap.
  float separation = 0.0f;
};

/// A collision contact as one side sees it: the other collider and where they touch.
struct Collision {
  Collider& collider;
  /// The other collider's Rigidbody; null when it is static.
  Rigidbody* rigidbody;
  /// Valid during the call only; empty on exit.
  std::span<const ContactPoint> contacts;

  GameObject& gameObject() const;
  Transform& transform() const;
};

}  // namespace engine
