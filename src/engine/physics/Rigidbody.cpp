/*
 * Mirrors a scene object into a Bullet rigid body shaped by its attached solid colliders, while
 * its trigger colliders stay separate collision objects that follow along. Mass, gravity and
 * constraints are stored at once but reach Bullet only while the body is in a world, through
 * ApplyMotionSettings or a full Rebuild. Around a step, Push hands over teleports and pending
 * moves, and Pull writes the outcome back to the transform. `_synced` holds the matrix last
 * exchanged, which is how an edit made in between is noticed, and `_offset` converts between the
 * object's origin and the simulated body's.
 */
#include "engine/physics/Rigidbody.h"

#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>
#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletBridge.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

// Bullet treats a mass of zero as immovable, so a dynamic body is kept above it.
constexpr float kMinMass = 1e-4f;

// The shape of a body without solid colliders, which still falls and flies.
btEmptyShape& NoShape() {
  // One instance serves all bodies, and ApplyMotionSettings recognises it by address.
  static btEmptyShape shape;
  return shape;
}

bool Has(const std::vector<RigidbodyConstraint>& constraints, RigidbodyConstraint constraint) {
  return std::find(constraints.begin(), constraints.end(), constraint) != constraints.end();
}

// Builds a per-axis multiplier: with only the y constraint present the result is (1, 0, 1).
btVector3 Freedom(const std::vector<RigidbodyConstraint>& constraints, RigidbodyConstraint x, RigidbodyConstraint y,
                  RigidbodyConstraint z) {
  return {Has(constraints, x) ? 0.0f : 1.0f, Has(constraints, y) ? 0.0f : 1.0f, Has(constraints, z) ? 0.0f : 1.0f};
}

// A quaternion and its negative are the same rotation, hence the absolute value. The dot product
// is the cosine of half the angle between them, so the tolerance allows about 0.0028 radians, or
// 0.16 degrees.
bool Near(const Pose& a, const Pose& b) {
  constexpr float kPositionTolerance = 1e-4f;
  constexpr float kRotationTolerance = 1e-6f;
  glm::vec3 d = a.position - b.position;
  return glm::dot(d, d) < kPositionTolerance * kPositionTolerance &&
         std::abs(glm::dot(a.rotation, b.rotation)) > 1.0f - kRotationTolerance;
}

}  // namespace

SE_CLASS(Rigidbody, Component);

void Rigidbody::DeclareFields(FieldList<Rigidbody>& fields) {
  fields.Add("mass", &Rigidbody::_mass)
      .Add("isKinematic", &Rigidbody::_isKinematic)
      .Add("useGravity", &Rigidbody::_useGravity)
      .Add("constraints", &Rigidbody::_constraints);
}

// The Bullet body exists from construction, so velocities can be read and set before it joins a
// world. Its mass of 1 and empty shape are placeholders until Rebuild.
Rigidbody::Rigidbody()
    : _body(std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(1.0f, nullptr, &NoShape()))) {
  _body->setUserPointer(this);
  // Bodies never sleep: a sleeping body would miss the removal of what it rests on.
  _body->setActivationState(DISABLE_DEACTIVATION);
}

Rigidbody::~Rigidbody() = default;

void Rigidbody::SetMass(float mass) {
  if (mass < kMinMass) {
    spdlog::warn("Rigidbody on '{}': mass {} raised to {}", gameObject().Name(), mass, kMinMass);
    mass = kMinMass;
  }
  _mass = mass;
  if (IsLive()) ApplyMotionSettings();
}

void Rigidbody::SetKinematic(bool kinematic) {
  if (_isKinematic == kinematic) return;
  _isKinematic = kinematic;
  if (kinematic) {
    _body->setLinearVelocity(btVector3(0, 0, 0));
    _body->setAngularVelocity(btVector3(0, 0, 0));
  }
  // Changing kind can also change whether the body is simulated at all, so applying the settings
  // alone would not do.
  if (IsLive()) Rebuild();
}

void Rigidbody::SetUseGravity(bool useGravity) {
  _useGravity = useGravity;
  if (IsLive()) ApplyMotionSettings();
}

void Rigidbody::SetConstraints(std::vector<RigidbodyConstraint> constraints) {
  _constraints = std::move(constraints);
  if (IsLive()) ApplyMotionSettings();
}

glm::vec3 Rigidbody::Velocity() const { return ToGlm(_body->getLinearVelocity()); }

void Rigidbody::SetVelocity(glm::vec3 velocity) {
  if (_isKinematic) return;
  // The factor zeroes frozen axes: (3, 4, 5) with y frozen becomes (3, 0, 5).
  _body->setLinearVelocity(ToBullet(velocity) * _body->getLinearFactor());
}

glm::vec3 Rigidbody::AngularVelocity() const { return ToGlm(_body->getAngularVelocity()); }

void Rigidbody::SetAngularVelocity(glm::vec3 velocity) {
  if (_isKinematic) return;
  _body->setAngularVelocity(ToBullet(velocity) * _body->getAngularFactor());
}

// Bullet divides forces and impulses by the mass. Acceleration is multiplied by it first to cancel
// that: 10 on a mass of 2 becomes a force of 20 and accelerates by 10 again. An Impulse of 10 on
// the same body changes its speed by 5. VelocityChange bypasses the mass, and has to apply the
// linear factor itself because setLinearVelocity does not.
void Rigidbody::AddForce(glm::vec3 force, ForceMode mode) {
  if (_isKinematic) return;
  btVector3 f = ToBullet(force);
  switch (mode) {
    case ForceMode::Force:
      _body->applyCentralForce(f);
      break;
    case ForceMode::Acceleration:
      _body->applyCentralForce(f * _mass);
      break;
    case ForceMode::Impulse:
      _body->applyCentralImpulse(f);
      break;
    case ForceMode::VelocityChange:
      _body->setLinearVelocity(_body->getLinearVelocity() + f * _body->getLinearFactor());
      break;
  }
}

glm::vec3 Rigidbody::Position() const { return transform().Position(); }

glm::quat Rigidbody::Rotation() const { return transform().Rotation(); }

void Rigidbody::SetPosition(glm::vec3 position) {
  // A move left pending would override the new position at the next step.
  _movePosition.reset();
  transform().SetPosition(position);
}

void Rigidbody::SetRotation(glm::quat rotation) {
  _moveRotation.reset();
  transform().SetRotation(rotation);
}

// Outside a world no step would carry out the move, so the transform is set directly. While live,
// a later call before the step replaces an earlier one.
void Rigidbody::MovePosition(glm::vec3 position) {
  if (!IsLive()) {
    transform().SetPosition(position);
    return;
  }
  _movePosition = position;
}

void Rigidbody::MoveRotation(glm::quat rotation) {
  if (!IsLive()) {
    transform().SetRotation(rotation);
    return;
  }
  _moveRotation = glm::normalize(rotation);
}

void Rigidbody::OnEnable() { world()->Service<PhysicsWorld>().Join(*this); }

void Rigidbody::OnDisable() {
  if (IsLive()) _physics->Leave(*this);
}

Pose Rigidbody::TransformPose() const {
  const Transform& placement = gameObject().transform();
  return {placement.Position(), placement.Rotation()};
}

// Records where the collider sits relative to the object: with the object unrotated at (10, 0, 0)
// and the collider at (12, 0, 0), `_local` is at (2, 0, 0). From here on a non-null `_object`
// marks an attached collider as a trigger and null marks it as a solid, which the other methods
// rely on.
void Rigidbody::Attach(Collider& collider) {
  _colliders.push_back(&collider);
  collider._local = TransformPose().Inverse() * collider.WorldPose();
  if (!collider.IsTrigger()) {
    Rebuild();
    return;
  }
  btCollisionObject& object = collider.MakeOwnObject(true);
  // A stale collider is replaced between Push and the simulation step, when the body may already
  // stand at its move target rather than at the transform.
  object.setWorldTransform(ToBullet(_moveTarget.value_or(TransformPose()) * collider._local));
  _physics->Simulation().addCollisionObject(&object, kMovingGroup, kAnyGroup);
}

void Rigidbody::Detach(Collider& collider) {
  std::erase(_colliders, &collider);
  // `_object` tells how the collider was attached, even if IsTrigger gives a different answer by
  // now.
  if (collider._object) {
    _physics->Simulation().removeCollisionObject(collider._object.get());
  } else {
    Rebuild();
  }
}

// Shape, mass and collision groups change together, so the body is taken out, remade and added
// again. The order below matters: inertia depends on the shape, and the placement must be right
// when the simulation takes the body in.
void Rigidbody::Rebuild() {
  btDiscreteDynamicsWorld& simulation = _physics->Simulation();
  if (_simulated) {
    simulation.removeRigidBody(_body.get());
    _simulated = false;
  }
  // The body still points at the old compound, so it is kept alive until another shape is set.
  std::unique_ptr<btCompoundShape> previous = std::move(_compound);
  Collider* solid = nullptr;
  int solids = 0;
  for (Collider* c : _colliders) {
    if (c->_object) continue;
    solid = c;
    ++solids;
  }
  // Stays the identity for a compound or an empty body, whose origin is the object's own.
  _offset = Pose{};
  if (solids == 1) {
    // One solid: the body is that shape, its origin at the shape's centre, with no compound to walk.
    _offset = solid->_local;
    _body->setCollisionShape(solid->_shape.get());
  } else if (solids > 1) {
    _compound = std::make_unique<btCompoundShape>();
    for (Collider* c : _colliders) {
      if (!c->_object) _compound->addChildShape(ToBullet(c->_local), c->_shape.get());
    }
    _body->setCollisionShape(_compound.get());
  } else {
    _body->setCollisionShape(&NoShape());
  }
  previous.reset();
  ApplyMotionSettings();
  // A kinematic body without solids has nothing to simulate; its triggers move on their own.
  _simulated = !_isKinematic || solids > 0;
  // PlaceBody moves the Bullet body only if `_simulated` is set, so this follows that assignment.
  PlaceBody(_moveTarget.value_or(TransformPose()), true);
  // Without solids the body gets group and mask 0, so it pairs with nothing and just moves.
  if (_simulated) simulation.addRigidBody(_body.get(), solids > 0 ? kMovingGroup : 0, solids > 0 ? kAnyGroup : 0);
}

void Rigidbody::ApplyMotionSettings() {
  int flags = _body->getCollisionFlags();
  if (_isKinematic) {
    _body->setMassProps(0.0f, btVector3(0, 0, 0));
    // Massless makes Bullet flag the body static; it moves, so it is kinematic instead.
    flags = (flags & ~btCollisionObject::CF_STATIC_OBJECT) | btCollisionObject::CF_KINEMATIC_OBJECT;
  } else {
    float mass = std::max(_mass, kMinMass);  // content sets the field unchecked
    // The empty shape cannot compute an inertia, so the mass itself stands in on each axis.
    btVector3 inertia(mass, mass, mass);
    btCollisionShape* shape = _body->getCollisionShape();
    if (shape != &NoShape()) shape->calculateLocalInertia(mass, inertia);
    _body->setMassProps(mass, inertia);
    flags &= ~btCollisionObject::CF_KINEMATIC_OBJECT;
  }
  _body->setCollisionFlags(flags);
  // The world-space inertia is derived from the values just set and does not follow them by
  // itself.
  _body->updateInertiaTensor();
  _body->setLinearFactor(Freedom(_constraints, RigidbodyConstraint::FreezePositionX,
                                 RigidbodyConstraint::FreezePositionY, RigidbodyConstraint::FreezePositionZ));
  _body->setAngularFactor(Freedom(_constraints, RigidbodyConstraint::FreezeRotationX,
                                  RigidbodyConstraint::FreezeRotationY, RigidbodyConstraint::FreezeRotationZ));
  // Bullet stores gravity as a force scaled by mass, so this comes after setMassProps. The flag
  // keeps the world from putting its own gravity back when the body is added or the world's
  // gravity changes.
  if (_useGravity) {
    _body->setFlags(_body->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
    _body->setGravity(_physics->Simulation().getGravity());
  } else {
    _body->setFlags(_body->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    _body->setGravity(btVector3(0, 0, 0));
  }
}

void Rigidbody::Push(float step, bool applyMoves, std::vector<Collider*>& stale) {
  Transform& placement = gameObject().transform();
  const glm::mat4& placed = placement.LocalToWorld();
  // An exact comparison works because Pull stores the very matrix it produced; a difference means
  // something else moved the object.
  bool teleported = placed != _synced;
  Pose from = TransformPose();
  if (teleported) {
    _synced = placed;
    PlaceBody(from, true);
  }
  CollectStale(stale);
  if (!applyMoves) return;

  _moveTarget.reset();
  if (_movePosition || _moveRotation) {
    // A half that was not requested keeps its current value, so a lone MoveRotation turns the body
    // in place.
    _moveTarget = Pose{_movePosition.value_or(from.position), _moveRotation.value_or(from.rotation)};
    _movePosition.reset();
    _moveRotation.reset();
    PlaceBody(*_moveTarget, false);
  } else if (!teleported && !_isKinematic) {
    // Pull does not move the triggers of a dynamic body, so they catch up here. After a teleport
    // PlaceBody has already placed them.
    PlaceFollowers(from);
  }
  // The simulation works out the velocity of its own kinematic bodies.
  if (_isKinematic && !_simulated) SetMoveVelocity(from, _moveTarget.value_or(from), step);
}

// Turns the difference between two poses into velocities over one step. A quarter turn about y has
// sine and w of about 0.707, so the angle is 2 * 0.785 = 1.571 radians; over a step of 0.02 that
// gives 78.5 radians per second.
void Rigidbody::SetMoveVelocity(const Pose& from, const Pose& to, float step) {
  glm::vec3 angular(0.0f);
  if (to.rotation != from.rotation) {
    glm::quat turn = to.rotation * glm::inverse(from.rotation);
    // The negated quaternion is the same rotation, but a negative w would describe the long way
    // round.
    if (turn.w < 0) turn = -turn;
    glm::vec3 axis(turn.x, turn.y, turn.z);
    float sine = glm::length(axis);
    // Without a measurable turn there is no axis, and dividing by the sine would fail.
    if (sine > 0) angular = axis * (2.0f * std::atan2(sine, turn.w) / (sine * step));
  }
  _body->setLinearVelocity(ToBullet((to.position - from.position) / step));
  _body->setAngularVelocity(ToBullet(angular));
}

void Rigidbody::Pull() {
  Transform& placement = gameObject().transform();
  if (!_isKinematic) {
    // Undoes `_offset`: with a lone, unrotated collider one unit above the object, a body at (5,
    // 1, 0) puts the object at (5, 0, 0).
    Pose pose = ToPose(_body->getWorldTransform()) * _offset.Inverse();
    placement.SetPositionAndRotation(pose.position, pose.rotation);
  } else if (_moveTarget) {
    // A kinematic body ends exactly at its target, so that is written rather than read back from
    // Bullet.
    placement.SetPosition(_moveTarget->position);
    if (_moveTarget->rotation != placement.Rotation()) placement.SetRotation(_moveTarget->rotation);
  } else {
    return;
  }
  _moveTarget.reset();
  // Without this the next Push would take the write above for a teleport.
  _synced = placement.LocalToWorld();
}

// Triggers are moved even when the body itself is not in the simulation, as with a kinematic body
// that has no solids.
void Rigidbody::PlaceBody(const Pose& objectPose, bool teleport) {
  if (_simulated) {
    btTransform placed = ToBullet(objectPose * _offset);
    _body->setWorldTransform(placed);
    // A kinematic move keeps where it came from, so the simulation derives its velocity.
    if (teleport || !_isKinematic) _body->setInterpolationWorldTransform(placed);
  }
  PlaceFollowers(objectPose);
}

void Rigidbody::PlaceFollowers(const Pose& objectPose) {
  for (Collider* c : _colliders) {
    if (c->_object) c->_object->setWorldTransform(ToBullet(objectPose * c->_local));
  }
}

void Rigidbody::CollectStale(std::vector<Collider*>& stale) const {
  for (Collider* c : _colliders) {
    // A collider on the body's own object cannot shift relative to it, so only those on other
    // objects have their place compared. The tolerance in Near absorbs rounding from the inverse
    // and product, which would otherwise cause needless rebuilds.
    bool stillFits = c->WorldScale() == c->_shapeScale &&
                     (&c->gameObject() == &gameObject() || Near(TransformPose().Inverse() * c->WorldPose(), c->_local));
    if (!stillFits) stale.push_back(c);
  }
}

}  // namespace engine
