/*
 * Gives a collider the form of a capsule. ScaledBy reduces the authored values to an axis, a
 * radius and half a centre line, and both the Bullet shape and the nearest-point query work from
 * that result.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include <btBulletCollisionCommon.h>

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(CapsuleCollider, Collider);

void CapsuleCollider::DeclareFields(FieldList<CapsuleCollider>& fields) {
  fields.Add("radius", &CapsuleCollider::_radius)
      .Add("height", &CapsuleCollider::_height)
      .Add("direction", &CapsuleCollider::_direction);
}

void CapsuleCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float height) {
  _height = height;
  ShapeChanged();
}

void CapsuleCollider::SetDirection(CapsuleDirection direction) {
  _direction = direction;
  ShapeChanged();
}

CapsuleCollider::Scaled CapsuleCollider::ScaledBy(glm::vec3 scale) const {
  int axis = static_cast<int>(_direction);
  // With direction Y, radius 0.5, height 2 and scale (2, 3, 1), the radius is 0.5 * 2 = 1 and the
  // half segment 0.5 * 2 * 3 - 1 = 2, so the capsule is 6 tall.
  float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
  float radius = std::abs(_radius) * across;
  // A height below twice the radius stops at zero, which leaves a ball.
  float halfSegment = std::max(0.0f, 0.5f * std::abs(_height) * scale[axis] - radius);
  return {axis, radius, halfSegment};
}

std::unique_ptr<btCollisionShape> CapsuleCollider::MakeShape(glm::vec3 scale) const {
  Scaled s = ScaledBy(scale);
  // Bullet takes the distance between the cap centres, without the caps.
  float segment = 2.0f * s.halfSegment;
  switch (_direction) {
    case CapsuleDirection::X:
      return std::make_unique<btCapsuleShapeX>(s.radius, segment);
    case CapsuleDirection::Z:
      return std::make_unique<btCapsuleShapeZ>(s.radius, segment);
    case CapsuleDirection::Y:
      break;
  }
  return std::make_unique<btCapsuleShape>(s.radius, segment);
}

glm::vec3 CapsuleCollider::ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const {
  Scaled s = ScaledBy(scale);
  glm::vec3 spine(0.0f);
  spine[s.axis] = std::clamp(point[s.axis], -s.halfSegment, s.halfSegment);
  glm::vec3 out = point - spine;
  float distance = glm::length(out);
  // The first case also covers a point on the spine, where dividing by the distance would fail.
  return distance <= s.radius ? point : spine + out * (s.radius / distance);
}

}  // namespace engine
