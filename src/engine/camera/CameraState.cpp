/*
 * Mixes two camera states, position and field of view linearly and rotation by slerp; 60 and 40
 * degrees at weight 0.25 give 55.
 */
#include "engine/camera/CameraState.h"

#include <glm/common.hpp>

namespace engine {

CameraState Blend(const CameraState& from, const CameraState& to, float weight) {
  return {glm::mix(from.position, to.position, weight), glm::slerp(from.rotation, to.rotation, weight),
          glm::mix(from.fov, to.fov, weight)};
}

}  // namespace engine
