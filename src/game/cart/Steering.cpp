/*
 * Vector and rotation steps shared by the movers. Both step functions return the target itself
 * once it is within the limit, so repeated calls settle on it exactly instead of swinging around
 * it.
 */
#include "game/cart/Steering.h"

#include <glm/geometric.hpp>

namespace game {

namespace {
// Squared length below which a vector counts as zero.
constexpr float kZeroLength2 = 1e-10f;
}  // namespace

glm::vec3 NormalizedOrZero(glm::vec3 vector) {
  const float length2 = glm::dot(vector, vector);
  // The limit applies to the squared length, so vectors up to about 0.00001 long become zero.
  return length2 > kZeroLength2 ? vector / std::sqrt(length2) : glm::vec3(0.0f);
}

bool NearlyEqual(glm::vec3 a, glm::vec3 b) {
  const glm::vec3 d = a - b;
  return glm::dot(d, d) < kZeroLength2;
}

glm::vec3 MoveTowards(glm::vec3 from, glm::vec3 to, float maxDistance) {
  const glm::vec3 d = to - from;
  const float distance = glm::length(d);
  if (distance <= maxDistance || distance == 0.0f) return to;
  return from + d * (maxDistance / distance);
}

glm::quat RotateTowards(glm::quat from, glm::quat to, float maxDegrees) {
  const float angle = glm::degrees(glm::angle(glm::normalize(to * glm::inverse(from))));
  // The short way round: the product's angle runs 0..360.
  const float shortest = angle > 180.0f ? 360.0f - angle : angle;
  if (shortest <= maxDegrees || shortest == 0.0f) return to;
  // For 90 degrees to go and a limit of 30 the fraction is 1/3; slerp also takes the short arc.
  return glm::slerp(from, to, maxDegrees / shortest);
}

}  // namespace game
