/*
 * Gives Bullet and the closest-point query a ball of one authored radius; both take its size from
 * ScaledRadius, so they agree.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include <btBulletCollisionCommon.h>

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(SphereCollider, Collider);

void SphereCollider::DeclareFields(FieldList<SphereCollider>& fields) {
  fields.Add("radius", &SphereCollider::_radius);
}

void SphereCollider::SetRadius(float radius) {
  _radius = radius;
  ShapeChanged();
}

float SphereCollider::ScaledRadius(glm::vec3 scale) const {
  // A negative radius counts by its size: -0.5 at scale (1, 3, 2) gives 1.5.
  return std::abs(_radius) * std::max({scale.x, scale.y, scale.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::MakeShape(glm::vec3 scale) const {
  return std::make_unique<btSphereShape>(ScaledRadius(scale));
}

glm::vec3 SphereCollider::ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const {
  float radius = ScaledRadius(scale);
  float distance = glm::length(point);
  // With radius 0.5, (2, 0, 0) is pulled in to (0.5, 0, 0).
  return distance <= radius ? point : point * (radius / distance);
}

}  // namespace engine
