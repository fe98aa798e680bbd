#include "engine/physics/detail/ShapeGeometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

namespace engine {
namespace {

constexpr float kTiny = 1e-12f;
constexpr float kNever = std::numeric_limits<float>::infinity();

glm::vec3 ClosestOnSegment(glm::vec3 point, glm::vec3 a, glm::vec3 b) {
  glm::vec3 d = b - a;
  float dd = glm::dot(d, d);
  if (dd <= kTiny) return a;
  return a + d * std::clamp(glm::dot(point - a, d) / dd, 0.0f, 1.0f);
}

float SegmentSegmentDistanceSquared(glm::vec3 p1, glm::vec3 q1, glm::vec3 p2, glm::vec3 q2) {
  glm::vec3 d1 = q1 - p1;
  glm::vec3 d2 = q2 - p2;
  glm::vec3 r = p1 - p2;
  float a = glm::dot(d1, d1);
  float e = glm::dot(d2, d2);
  float f = glm::dot(d2, r);
  float s = 0.0f;
  float t = 0.0f;
  if (a <= kTiny && e <= kTiny) return glm::dot(r, r);
  if (a <= kTiny) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    float c = glm::dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      float b = glm::dot(d1, d2);
      float denominator = a * e - b * b;  // 0 for parallel segments: any s will do, then t follows
      s = denominator > 0.0f ? std::clamp((b * f - c * e) / denominator, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      if (t < 0.0f) {
        t = 0.0f;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1.0f) {
        t = 1.0f;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  glm::vec3 gap = (p1 + d1 * s) - (p2 + d2 * t);
  return glm::dot(gap, gap);
}

// The squared distance from the segment p..q to the box of half sizes `half`
// about the origin. Along the segment it is a convex quadratic between the
// places where the segment crosses a face plane, so the least of those pieces'
// minima is exact.
float SegmentBoxDistanceSquared(glm::vec3 p, glm::vec3 q, glm::vec3 half) {
  glm::vec3 d = q - p;
  std::array<float, 8> cuts{};
  std::size_t count = 0;
  cuts[count++] = 0.0f;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(d[i]) <= kTiny) continue;
    for (float bound : {-half[i], half[i]}) {
      float t = (bound - p[i]) / d[i];
      if (t > 0.0f && t < 1.0f) cuts[count++] = t;
    }
  }
  cuts[count++] = 1.0f;
  std::sort(cuts.begin(), cuts.begin() + static_cast<std::ptrdiff_t>(count));
  float best = kNever;
  for (std::size_t k = 0; k + 1 < count; ++k) {
    float t0 = cuts[k];
    float t1 = cuts[k + 1];
    float middle = 0.5f * (t0 + t1);
    float qa = 0.0f;
    float qb = 0.0f;
    float qc = 0.0f;
    for (int i = 0; i < 3; ++i) {
      float at = p[i] + d[i] * middle;
      float offset;
      if (at > half[i]) {
        offset = p[i] - half[i];
      } else if (at < -half[i]) {
        offset = p[i] + half[i];
      } else {
        continue;
      }
      qa += d[i] * d[i];
      qb += 2.0f * offset * d[i];
      qc += offset * offset;
    }
    float t = qa > 0.0f ? std::clamp(-qb / (2.0f * qa), t0, t1) : t0;
    best = std::min(best, (qa * t + qb) * t + qc);
  }
  return std::max(best, 0.0f);
}

// Where a ray from outside the ball first meets it, or kNever.
float RaySphere(glm::vec3 origin, glm::vec3 direction, glm::vec3 center, float radius) {
  glm::vec3 m = origin - center;
  float b = glm::dot(m, direction);
  float c = glm::dot(m, m) - radius * radius;
  if (c > 0.0f && b > 0.0f) return kNever;
  float discriminant = b * b - c;
  if (discriminant < 0.0f) return kNever;
  return std::max(-b - std::sqrt(discriminant), 0.0f);
}

// Where a ray from outside the capsule first meets it, or kNever: its side,
// else one of its end balls.
float RayCapsule(glm::vec3 origin, glm::vec3 direction, glm::vec3 a, glm::vec3 b, float radius) {
  glm::vec3 axis = b - a;
  float aa = glm::dot(axis, axis);
  float best = RaySphere(origin, direction, a, radius);
  if (aa <= kTiny) return best;
  best = std::min(best, RaySphere(origin, direction, b, radius));
  glm::vec3 m = origin - a;
  float ma = glm::dot(m, axis);
  float da = glm::dot(direction, axis);
  glm::vec3 across = m - axis * (ma / aa);
  glm::vec3 drift = direction - axis * (da / aa);
  float qa = glm::dot(drift, drift);
  if (qa <= kTiny) return best;  // along the axis: only the ends can be met
  float qb = glm::dot(across, drift);
  float qc = glm::dot(across, across) - radius * radius;
  float discriminant = qb * qb - qa * qc;
  if (discriminant < 0.0f) return best;
  float t = (-qb - std::sqrt(discriminant)) / qa;
  float along = (ma + t * da) / aa;
  if (t >= 0.0f && along >= 0.0f && along <= 1.0f) best = std::min(best, t);
  return best;
}

glm::vec3 UnitOr(glm::vec3 v, glm::vec3 fallback) {
  float length = glm::length(v);
  return length > 0.0f ? v / length : fallback;
}

// A ball that starts inside touches at once only while heading further in.
std::optional<BallTouch> Starting(glm::vec3 direction, glm::vec3 normal) {
  if (glm::dot(direction, normal) < 0.0f) return BallTouch{0.0f, normal};
  return std::nullopt;
}

std::optional<BallTouch> SweepBallSegment(glm::vec3 origin, glm::vec3 direction, float length, float radius,
                                          const RoundedSegment& target) {
  float reach = radius + target.radius;
  glm::vec3 out = origin - ClosestOnSegment(origin, target.a, target.b);
  if (glm::dot(out, out) < reach * reach) return Starting(direction, UnitOr(out, -direction));
  float t = RayCapsule(origin, direction, target.a, target.b, reach);
  if (!(t <= length)) return std::nullopt;
  glm::vec3 at = origin + direction * t;
  return BallTouch{t, UnitOr(at - ClosestOnSegment(at, target.a, target.b), -direction)};
}

// In the box's frame: the box grown by the ball's radius, its edges and
// corners rounded. A ray entering the grown box's flat part has touched; one
// entering by an edge or corner region touches that edge's capsule or not at all.
std::optional<BallTouch> SweepBallBox(glm::vec3 origin, glm::vec3 direction, float length, float radius,
                                      const OrientedBox& target) {
  glm::quat inverse = glm::inverse(target.rotation);
  glm::vec3 o = inverse * (origin - target.center);
  glm::vec3 u = inverse * direction;
  glm::vec3 e = target.half;
  glm::vec3 out = o - glm::clamp(o, -e, e);
  if (glm::dot(out, out) < radius * radius) {
    glm::vec3 normal = out;
    if (glm::dot(out, out) <= 0.0f) {
      // The centre inside the box: out through the nearest face.
      int axis = 0;
      for (int i = 1; i < 3; ++i) {
        if (e[i] - std::abs(o[i]) < e[axis] - std::abs(o[axis])) axis = i;
      }
      normal = glm::vec3(0.0f);
      normal[axis] = o[axis] < 0.0f ? -1.0f : 1.0f;
    }
    auto touch = Starting(u, UnitOr(normal, -u));
    if (touch) touch->normal = target.rotation * touch->normal;
    return touch;
  }
  float enter = 0.0f;
  float leave = length;
  for (int i = 0; i < 3; ++i) {
    float bound = e[i] + radius;
    if (std::abs(u[i]) <= kTiny) {
      if (std::abs(o[i]) > bound) return std::nullopt;
      continue;
    }
    float t1 = (-bound - o[i]) / u[i];
    float t2 = (bound - o[i]) / u[i];
    if (t1 > t2) std::swap(t1, t2);
    enter = std::max(enter, t1);
    leave = std::min(leave, t2);
    if (enter > leave) return std::nullopt;
  }
  glm::vec3 p = o + u * enter;
  glm::vec3 corner(0.0f);
  std::array<bool, 3> beyond{};
  int outside = 0;
  for (int i = 0; i < 3; ++i) {
    if (std::abs(p[i]) > e[i]) {
      corner[i] = p[i] < 0.0f ? -e[i] : e[i];
      beyond[i] = true;
      ++outside;
    }
  }
  float t = enter;
  if (outside >= 2) {
    t = kNever;
    for (int i = 0; i < 3; ++i) {
      if (beyond[i] && outside == 2) continue;
      // The edge through the region, along axis i.
      glm::vec3 from = corner;
      glm::vec3 to = corner;
      from[i] = -e[i];
      to[i] = e[i];
      t = std::min(t, RayCapsule(o, u, from, to, radius));
    }
    if (!(t <= length)) return std::nullopt;
  }
  glm::vec3 at = o + u * t;
  return BallTouch{t, target.rotation * UnitOr(at - glm::clamp(at, -e, e), -u)};
}

}  // namespace

float Separation(const RoundedSegment& shape, const Primitive& other) {
  if (const auto* segment = std::get_if<RoundedSegment>(&other)) {
    return std::sqrt(SegmentSegmentDistanceSquared(shape.a, shape.b, segment->a, segment->b)) - shape.radius -
           segment->radius;
  }
  const auto& box = std::get<OrientedBox>(other);
  glm::quat inverse = glm::inverse(box.rotation);
  return std::sqrt(SegmentBoxDistanceSquared(inverse * (shape.a - box.center), inverse * (shape.b - box.center),
                                             box.half)) -
         shape.radius;
}

std::optional<BallTouch> SweepBall(glm::vec3 origin, glm::vec3 direction, float length, float radius,
                                   const Primitive& target) {
  if (const auto* segment = std::get_if<RoundedSegment>(&target)) {
    return SweepBallSegment(origin, direction, length, radius, *segment);
  }
  return SweepBallBox(origin, direction, length, radius, std::get<OrientedBox>(target));
}

}  // namespace engine
