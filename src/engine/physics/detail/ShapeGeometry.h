#pragma once

#include <optional>
#include <variant>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// Every point within `radius` of the segment from `a` to `b`: a capsule, or a
/// sphere when both ends coincide.
struct RoundedSegment {
  glm::vec3 a{0.0f};
  glm::vec3 b{0.0f};
  float radius = 0.0f;
};

/// A box of half sizes `half` around `center`, turned by `rotation`.
struct OrientedBox {
  glm::vec3 center{0.0f};
  glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 half{0.0f};
};

/// The simple shapes worked out in closed form here rather than by the
/// physics library's general convex solvers, which are slow on overlaps.
using Primitive = std::variant<RoundedSegment, OrientedBox>;

/// The gap between a sphere or capsule and another primitive's surface:
/// negative when they overlap (then only the sign is meaningful).
float Separation(const RoundedSegment& shape, const Primitive& other);

/// Where a ball of `radius`, moving from `origin` along the unit vector
/// `direction`, first touches a primitive.
struct BallTouch {
  float distance;    // travelled until the touch, 0..length
  glm::vec3 normal;  // unit, from the primitive towards the ball's centre
};

/// The first touch within `length`. A ball that starts overlapping the
/// primitive touches at 0 while it moves further in, and not at all while it
/// moves out.
std::optional<BallTouch> SweepBall(glm::vec3 origin, glm::vec3 direction, float length, float radius,
                                   const Primitive& target);

}  // namespace engine
