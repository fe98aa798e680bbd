/*
 * Checks the engine's Separation and SweepBall against slow reference answers on random shapes,
 * and against cases worked out by hand. Separation is compared with sampled distances that do not
 * use the engine's own calculation. The stepped sweep then relies on Separation to decide when the
 * ball touches, so if both tests fail, look at Separation first.
 */
#include <algorithm>
#include <cmath>
#include <random>
#include <variant>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

#include "engine/physics/detail/ShapeGeometry.h"

namespace {

using engine::OrientedBox;
using engine::Primitive;
using engine::RoundedSegment;

// The slow, obviously right answers: distances by dense sampling along the segment.
float PointDistance(glm::vec3 p, const Primitive& shape) {
  if (const auto* s = std::get_if<RoundedSegment>(&shape)) {
    glm::vec3 d = s->b - s->a;
    float dd = glm::dot(d, d);
    // Finds the nearest point of the segment as a fraction from a to b. When both ends coincide,
    // as for a sphere, dd is 0 and the division would give NaN, so the fraction is set to 0.
    float t = dd > 0.0f ? std::clamp(glm::dot(p - s->a, d) / dd, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (s->a + d * t)) - s->radius;
  }
  const auto& box = std::get<OrientedBox>(shape);
  // In the box's own frame the nearest point is a plain clamp to the half sizes. A point inside is
  // left unchanged by it, so its distance is 0 and never negative.
  glm::vec3 local = glm::inverse(box.rotation) * (p - box.center);
  return glm::length(local - glm::clamp(local, -box.half, box.half));
}

float SampledSeparation(const RoundedSegment& shape, const Primitive& other) {
  float best = 1e30f;
  constexpr int kSamples = 4000;
  for (int i = 0; i <= kSamples; ++i) {
    glm::vec3 p = glm::mix(shape.a, shape.b, static_cast<float>(i) / kSamples);
    if (const auto* s = std::get_if<RoundedSegment>(&other)) {
      // Distance from a point to a segment is exact; sampling the first segment suffices.
      best = std::min(best, PointDistance(p, *s));
    } else {
      best = std::min(best, PointDistance(p, other));
    }
  }
  // The samples lie on the bare core, so the radius is taken off once at the end.
  return best - shape.radius;
}

// The fixed seed makes a build draw the same shapes on each run, so a reported index can be
// repeated. Adding or moving a draw changes all the shapes after it.
struct Shapes {
  std::mt19937 random{17};
  float Uniform(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
  glm::vec3 Point(float reach) { return {Uniform(-reach, reach), Uniform(-reach, reach), Uniform(-reach, reach)}; }
  glm::quat Turn() {
    // The small offset keeps a point drawn at exactly zero from being normalised, which would give
    // NaN.
    return glm::angleAxis(Uniform(0.0f, 6.28f), glm::normalize(Point(1.0f) + glm::vec3(0.0f, 0.01f, 0.0f)));
  }
  Primitive Any() {
    switch (random() % 3) {
      case 0: {
        glm::vec3 c = Point(1.0f);
        return RoundedSegment{c, c, Uniform(0.05f, 0.8f)};
      }
      case 1:
        return RoundedSegment{Point(1.0f), Point(1.0f), Uniform(0.05f, 0.6f)};
      default:
        return OrientedBox{Point(0.5f), Turn(), {Uniform(0.05f, 1.0f), Uniform(0.05f, 1.0f), Uniform(0.05f, 1.0f)}};
    }
  }
};

TEST(ShapeGeometry, SeparationMatchesDenseSamplingForRandomPairs) {
  Shapes shapes;
  for (int i = 0; i < 400; ++i) {
    RoundedSegment s{shapes.Point(1.5f), shapes.Point(1.5f), shapes.Uniform(0.0f, 0.5f)};
    // Every fourth pair, 100 of the 400, has both ends in one place.
    if (i % 4 == 0) s.b = s.a;  // spheres too
    Primitive other = shapes.Any();
    // A segment here is at most about 5.2 long, so samples lie at most 0.0013 apart and the
    // nearest is within 0.00065 of the true closest point. The tolerance leaves room for that and
    // for rounding.
    EXPECT_NEAR(engine::Separation(s, other), SampledSeparation(s, other), 2e-3f) << "pair " << i;
  }
}

TEST(ShapeGeometry, SeparationCases) {
  const OrientedBox unitBox{{0, 0, 0}, glm::quat(1, 0, 0, 0), {0.5f, 0.5f, 0.5f}};
  const OrientedBox turnedBox{{0, 0, 0}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)), {0.5f, 0.5f, 0.5f}};
  struct Case {
    const char* what;
    RoundedSegment shape;
    Primitive other;
    // The distance between the surfaces, negative when they overlap.
    float gap;
  };
  // Each gap is the distance between the cores minus the radii. For the parallel capsules that is
  // 1 - 0.2 - 0.3 = 0.5, though many point pairs are equally close. A core passing through the box
  // has distance 0, so the result is just minus its radius, however deep it goes.
  const Case cases[] = {
      {"spheres apart", {{0, 0, 0}, {0, 0, 0}, 0.5f}, RoundedSegment{{2, 0, 0}, {2, 0, 0}, 1.0f}, 0.5f},
      {"sphere on a capsule's side", {{1, 0, 0}, {1, 0, 0}, 0.2f}, RoundedSegment{{0, -1, 0}, {0, 1, 0}, 0.3f}, 0.5f},
      {"crossed capsules", {{-1, 0, 1}, {1, 0, 1}, 0.2f}, RoundedSegment{{0, -1, 0}, {0, 1, 0}, 0.3f}, 0.5f},
      {"parallel capsules", {{1, -1, 0}, {1, 1, 0}, 0.2f}, RoundedSegment{{0, -3, 0}, {0, 0, 0}, 0.3f}, 0.5f},
      {"capsule core through a box", {{0, -2, 0}, {0, 2, 0}, 0.35f}, unitBox, -0.35f},
      {"capsule along a box's face", {{-2, 0.8f, 0}, {2, 0.8f, 0}, 0.2f}, unitBox, 0.1f},
      {"capsule past a box's corner", {{1, 1, -1}, {1, 1, 1}, 0.1f}, unitBox, std::sqrt(0.5f) - 0.1f},
      {"sphere facing a turned box's edge", {{1, 0, 0}, {1, 0, 0}, 0.1f}, turnedBox, 1.0f - std::sqrt(0.5f) - 0.1f},
  };
  for (const Case& c : cases) EXPECT_NEAR(engine::Separation(c.shape, c.other), c.gap, 1e-5f) << c.what;
}

// The first distance along the path where the ball touches, by small steps.
std::optional<float> SteppedTouch(glm::vec3 origin, glm::vec3 direction, float length, float radius,
                                  const Primitive& target) {
  constexpr int kSteps = 20000;
  for (int i = 0; i <= kSteps; ++i) {
    float t = length * static_cast<float>(i) / kSteps;
    glm::vec3 p = origin + direction * t;
    if (engine::Separation(RoundedSegment{p, p, radius}, target) <= 0.0f) return t;
  }
  return std::nullopt;
}

TEST(ShapeGeometry, SweepMatchesSteppingForRandomPaths) {
  Shapes shapes;
  int touched = 0;
  for (int i = 0; i < 400; ++i) {
    Primitive target = shapes.Any();
    glm::vec3 origin = shapes.Point(3.0f);
    float radius = shapes.Uniform(0.02f, 0.4f);
    // A ball that already overlaps at the start follows rules of its own, which the last test
    // covers.
    if (engine::Separation(RoundedSegment{origin, origin, radius}, target) <= 0.0f) continue;
    // Aim near the target so that about half the paths touch it.
    glm::vec3 direction = glm::normalize(shapes.Point(0.8f) - origin);
    float length = shapes.Uniform(0.5f, 6.0f);
    auto expected = SteppedTouch(origin, direction, length, radius, target);
    auto touch = engine::SweepBall(origin, direction, length, radius, target);
    // Stops here on a mismatch, because the lines below read both results.
    ASSERT_EQ(touch.has_value(), expected.has_value()) << "path " << i;
    if (!touch) continue;
    ++touched;
    // Stepping finds the touch up to one step late: for a length of 6 that is 0.0003, and the rest
    // allows for rounding.
    EXPECT_NEAR(touch->distance, *expected, length / 20000 + 1e-4f) << "path " << i;
    glm::vec3 centre = origin + direction * touch->distance;
    // The normal points from the surface to the ball's centre: a little further along it the ball is clear.
    EXPECT_NEAR(glm::length(touch->normal), 1.0f, 1e-4f);
    // At the touch the gap is 0, so 0.01 along a correct normal should open it by about 0.01. A
    // normal that is tilted or reversed opens it less.
    glm::vec3 away = centre + touch->normal * 0.01f;
    EXPECT_GT(engine::Separation(RoundedSegment{away, away, radius}, target), 0.009f) << "path " << i;
  }
  EXPECT_GT(touched, 100) << "enough of the paths touch to mean something";
}

TEST(ShapeGeometry, BallStartingInsideTouchesAtOnceOnlyWhileGoingIn) {
  const Primitive targets[] = {
      RoundedSegment{{0, 0, 0}, {0, 0, 0}, 1.0f},
      RoundedSegment{{0, -1, 0}, {0, 1, 0}, 1.0f},
      OrientedBox{{0, 0, 0}, glm::angleAxis(0.3f, glm::vec3(0, 1, 0)), {1, 1, 1}},
  };
  for (const Primitive& target : targets) {
    // The ball's centre at 0.9 lies inside each target, whose surface is at x = 1 or slightly
    // beyond. Moving further in counts as a touch at distance 0, while moving out must report
    // nothing, so that an overlapping ball can leave.
    auto in = engine::SweepBall({0.9f, 0, 0}, {-1, 0, 0}, 1.0f, 0.2f, target);
    ASSERT_TRUE(in) << "index " << target.index();
    EXPECT_EQ(in->distance, 0.0f);
    EXPECT_GT(in->normal.x, 0.5f) << "out of the side it starts near";
    EXPECT_FALSE(engine::SweepBall({0.9f, 0, 0}, {1, 0, 0}, 1.0f, 0.2f, target)) << "index " << target.index();
  }
}

}  // namespace
