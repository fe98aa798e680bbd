#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <optional>

#include "engine/physics/detail/Pose.h"
#include "engine/physics/detail/ShapeGeometry.h"

class btCollisionObject;
class btCollisionShape;
class btQuaternion;
class btTransform;
class btVector3;

namespace engine {

class Collider;

// Broadphase groups: static colliders meet only moving ones, so two static
// colliders never pair up.
inline constexpr int kStaticGroup = 1;
inline constexpr int kMovingGroup = 2;
inline constexpr int kAnyGroup = kStaticGroup | kMovingGroup;

btVector3 ToBullet(glm::vec3 v);
btQuaternion ToBullet(glm::quat q);
btTransform ToBullet(const Pose& pose);
glm::vec3 ToGlm(const btVector3& v);
Pose ToPose(const btTransform& transform);

/// The collider behind a collision object; `childIndex` picks the part of a
/// body made of several colliders. Null for a body without colliders.
Collider* ColliderOf(const btCollisionObject& object, int childIndex);

/// A sphere, capsule or box shape placed by `transform`, in closed form; none for other shapes.
std::optional<Primitive> PrimitiveOf(const btCollisionShape& shape, const btTransform& transform);

}  // namespace engine
