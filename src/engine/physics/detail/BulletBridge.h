#pragma once

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/detail/Pose.h"

class btCollisionObject;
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

}  // namespace engine
