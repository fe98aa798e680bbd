/*
 * Gives a collider the form of a box, with the Bullet shape and the nearest-point query sharing
 * one size calculation.
 */
#include "engine/physics/BoxCollider.h"

#include <glm/common.hpp>

#include <btBulletCollisionCommon.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/detail/BulletBridge.h"

namespace engine {

SE_CLASS(BoxCollider, Collider);

void BoxCollider::DeclareFields(FieldList<BoxCollider>& fields) { fields.Add("size", &BoxCollider::_size); }

void BoxCollider::SetSize(glm::vec3 size) {
  _size = size;
  ShapeChanged();
}

// The absolute value keeps the bounds of the clamp in order: size (2, -4, 6) at scale 1 gives (1,
// 2, 3).
glm::vec3 BoxCollider::HalfExtents(glm::vec3 scale) const { return 0.5f * glm::abs(_size) * scale; }

std::unique_ptr<btCollisionShape> BoxCollider::MakeShape(glm::vec3 scale) const {
  return std::make_unique<btBoxShape>(ToBullet(HalfExtents(scale)));
}

glm::vec3 BoxCollider::ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const {
  glm::vec3 half = HalfExtents(scale);
  return glm::clamp(point, -half, half);
}

}  // namespace engine
