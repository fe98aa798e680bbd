#pragma once

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshGeometry.h"

namespace navtest {

inline glm::mat4 Place(glm::vec3 position, float yawDegrees = 0.0f) {
  return glm::rotate(glm::translate(glm::mat4(1.0f), position), glm::radians(yawDegrees), glm::vec3(0, 1, 0));
}

// Flat walkable ground of width x depth centred on the origin, top at y = 0.
inline void AddGround(engine::NavMeshGeometry& geometry, float width, float depth) {
  geometry.AddBox(Place({0, -0.5f, 0}), {}, {width, 1, depth}, engine::NavMeshShapeRole::Walkable);
}

// An obstacle box standing on the ground with its footprint centred on (x, z).
inline void AddBlock(engine::NavMeshGeometry& geometry, float x, float z, glm::vec3 size, float yawDegrees = 0.0f) {
  geometry.AddBox(Place({x, size.y * 0.5f, z}, yawDegrees), {}, size, engine::NavMeshShapeRole::Obstacle);
}

// Whether the ground segment a-b enters the axis-aligned rectangle [lo, hi].
inline bool SegmentEntersRect(glm::vec2 a, glm::vec2 b, glm::vec2 lo, glm::vec2 hi) {
  float enter = 0.0f;
  float leave = 1.0f;
  const glm::vec2 d = b - a;
  for (int axis = 0; axis < 2; ++axis) {
    if (d[axis] == 0.0f) {
      if (a[axis] <= lo[axis] || a[axis] >= hi[axis]) return false;
      continue;
    }
    float t0 = (lo[axis] - a[axis]) / d[axis];
    float t1 = (hi[axis] - a[axis]) / d[axis];
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
  }
  return enter < leave;
}

}  // namespace navtest
