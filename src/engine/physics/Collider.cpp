/*
 * Ties a collider component to the physics simulation. Enabling joins the PhysicsWorld and
 * disabling leaves it; in between, a changed trigger flag, centre or shape makes the world replace
 * the collider. BuildShape has to run before MakeOwnObject, which uses the shape it made.
 */
#include "engine/physics/Collider.h"

#include <btBulletCollisionCommon.h>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(Collider, Component);

void Collider::DeclareFields(FieldList<Collider>& fields) {
  fields.Add("isTrigger", &Collider::_isTrigger).Add("center", &Collider::_center).Add("layer", &Collider::_layer);
}

Collider::Collider() = default;

Collider::~Collider() = default;

void Collider::SetTrigger(bool trigger) {
  if (_isTrigger == trigger) return;
  _isTrigger = trigger;
  ShapeChanged();
}

void Collider::SetCenter(glm::vec3 center) {
  _center = center;
  ShapeChanged();
}

void Collider::SetLayer(int layer) {
  if (layer < 0 || layer >= kLayerCount) {
    spdlog::warn("Collider on '{}': layer {} is outside 0..{}; it stays on layer {}", gameObject().Name(), layer,
                 kLayerCount - 1, _layer);
    return;
  }
  // Needs no ShapeChanged: queries read the layer from the collider when they test a hit.
  _layer = layer;
}

glm::vec3 Collider::ClosestPoint(glm::vec3 point) const {
  Pose pose = WorldPose();
  // The pose carries position and rotation alone, so the scale is passed separately and applied to
  // the shape's dimensions.
  return pose * ClosestPointInShape(pose.Inverse() * point, WorldScale());
}

void Collider::OnEnable() { world()->Service<PhysicsWorld>().Join(*this); }

void Collider::OnDisable() {
  if (_physics) _physics->Leave(*this);
}

void Collider::ShapeChanged() {
  if (_physics) _physics->Replace(*this);
}

Pose Collider::WorldPose() const { return {transform().TransformPoint(_center), transform().Rotation()}; }

// A mirrored object has a negative scale, which must not turn into negative dimensions.
glm::vec3 Collider::WorldScale() const { return glm::abs(transform().LossyScale()); }

void Collider::BuildShape() {
  _shapeScale = WorldScale();
  _shape = MakeShape(_shapeScale);
  _shape->setUserPointer(this);
}

btCollisionObject& Collider::MakeOwnObject(bool followsBody) {
  _object = std::make_unique<btCollisionObject>();
  // Bullet keeps the bare pointer, so _shape must outlive this object.
  _object->setCollisionShape(_shape.get());
  int flags = followsBody ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  // Bullet still finds the contacts of such an object but does not push anything apart.
  if (_isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  _object->setCollisionFlags(flags);
  // Static objects sleep so the simulation leaves their bounds alone; the
  // world refreshes them when their transform moves.
  _object->setActivationState(followsBody ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  // The owning body, so that colliders of one body never pair up.
  _object->setUserPointer(followsBody ? _rigidbody : nullptr);
  return *_object;
}

}  // namespace engine
