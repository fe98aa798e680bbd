/*
 * Converts vectors, rotations and poses between glm and Bullet, and reads engine data back out of
 * Bullet objects: the collider from a shape's user pointer, and closed-form geometry from its
 * shape type.
 */
#include "engine/physics/detail/BulletBridge.h"

#include <btBulletCollisionCommon.h>

namespace engine {

btVector3 ToBullet(glm::vec3 v) { return {v.x, v.y, v.z}; }

btQuaternion ToBullet(glm::quat q) { return {q.x, q.y, q.z, q.w}; }

btTransform ToBullet(const Pose& pose) { return btTransform(ToBullet(pose.rotation), ToBullet(pose.position)); }

glm::vec3 ToGlm(const btVector3& v) { return {v.x(), v.y(), v.z()}; }

Pose ToPose(const btTransform& transform) {
  btQuaternion q = transform.getRotation();
  // glm::quat takes w first, while btQuaternion takes it last.
  return {ToGlm(transform.getOrigin()), glm::quat(q.w(), q.x(), q.y(), q.z())};
}

Collider* ColliderOf(const btCollisionObject& object, int childIndex) {
  const btCollisionShape* shape = object.getCollisionShape();
  if (shape->isCompound()) {
    const auto* compound = static_cast<const btCompoundShape*>(shape);
    // An empty compound has no valid index, so it gives null; a shape that is not compound ignores
    // the index.
    if (childIndex < 0 || childIndex >= compound->getNumChildShapes()) return nullptr;
    shape = compound->getChildShape(childIndex);
  }
  return static_cast<Collider*>(shape->getUserPointer());
}

std::optional<Primitive> PrimitiveOf(const btCollisionShape& shape, const btTransform& transform) {
  glm::vec3 center = ToGlm(transform.getOrigin());
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE:
      return RoundedSegment{center, center, static_cast<const btSphereShape&>(shape).getRadius()};
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      // Bullet's half height leaves out the caps: with half height 1 and radius 0.5, the segment
      // ends lie 1 from the centre and the surface reaches 1.5.
      btVector3 spine = transform.getBasis().getColumn(capsule.getUpAxis()) * capsule.getHalfHeight();
      return RoundedSegment{center - ToGlm(spine), center + ToGlm(spine), capsule.getRadius()};
    }
    case BOX_SHAPE_PROXYTYPE:
      // Bullet stores the half sizes less the collision margin; this getter adds it back.
      return OrientedBox{center, ToPose(transform).rotation,
                         ToGlm(static_cast<const btBoxShape&>(shape).getHalfExtentsWithMargin())};
    default:
      return std::nullopt;
  }
}

}  // namespace engine
