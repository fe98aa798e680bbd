#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Where a camera is, where it looks and how wide it sees.
struct CameraState {
  glm::vec3 position{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  float fov = 60.0f;  // vertical, degrees
};

/// The state `weight` (0..1) of the way from `from` to `to`.
CameraState Blend(const CameraState& from, const CameraState& to, float weight);

}  // namespace engine
