#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace game {

/// The vector scaled to length 1, or (0, 0, 0) for one too short to have a direction.
glm::vec3 NormalizedOrZero(glm::vec3 vector);

/// Whether two vectors are equal within the tolerance the movers share.
bool NearlyEqual(glm::vec3 a, glm::vec3 b);

/// `from` moved straight towards `to` by at most `maxDistance`, never past it.
glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxDistance);

/// `from` turned towards `to` by at most `maxDegrees`, never past it.
glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees);

}  // namespace game
