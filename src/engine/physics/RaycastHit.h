#pragma once

#include <glm/vec3.hpp>

namespace engine {

class Collider;

/// Where a ray struck a collider.
struct RaycastHit {
  glm::vec3 point{0.0f};
  /// The surface normal at `point`, a unit vector.
  glm::vec3 normal{0.0f};
  /// From the ray's origin to `point`.
  float distance = 0.0f;
  /// Never null.
  Collider* collider = nullptr;
};

}  // namespace engine
