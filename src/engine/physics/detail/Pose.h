#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// A rigid placement: where a frame's origin is and how it is turned, without scale.
struct Pose {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};

  /// `local`, given in this frame, in the frame this pose is given in.
  Pose operator*(const Pose& local) const { return {position + rotation * local.position, rotation * local.rotation}; }
  glm::vec3 operator*(glm::vec3 local) const { return position + rotation * local; }
  Pose Inverse() const {
    glm::quat inverse = glm::inverse(rotation);
    return {inverse * -position, inverse};
  }
};

}  // namespace engine
