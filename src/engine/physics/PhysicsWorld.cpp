/*
 * Keeps a Bullet simulation in step with the scene. Once per physics step, changed transforms are
 * pushed in, Bullet advances, moved poses are pulled back out, and the contact points found are
 * gathered and delivered. A collider is placed either on the nearest live body at or above its
 * object or, failing that, as a static object of its own, and that choice decides how it is later
 * taken out again. When a body joins or leaves, the colliders it affects are placed anew.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/detail/BulletBridge.h"
#include "engine/physics/detail/ContactTracker.h"
#include "engine/physics/detail/TriggerOverlapAlgorithm.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Solid colliders this close count as touching, so that a body resting on
// another does not flicker between enter and exit.
constexpr float kContactOffset = 0.01f;

const glm::vec3 kDefaultGravity{0.0f, -9.81f, 0.0f};

// Installing a filter callback replaces Bullet's own group and mask test, so that test is repeated
// here before the ownership check.
class PairFilter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override {
    if (!(a->m_collisionFilterGroup & b->m_collisionFilterMask) ||
        !(b->m_collisionFilterGroup & a->m_collisionFilterMask)) {
      return false;
    }
    // The colliders of one body never meet each other.
    void* ownerA = static_cast<btCollisionObject*>(a->m_clientObject)->getUserPointer();
    void* ownerB = static_cast<btCollisionObject*>(b->m_clientObject)->getUserPointer();
    // Two objects without an owner both carry null, which must not count as sharing a body.
    return ownerA == nullptr || ownerA != ownerB;
  }
};

}  // namespace

// Declaration order matters: the simulation holds pointers to the configuration, dispatcher,
// broadphase and solver, so it is built after them and destroyed before them.
struct PhysicsWorld::Impl {
  btDefaultCollisionConfiguration configuration;
  btCollisionDispatcher dispatcher{&configuration};
  TriggerOverlapAlgorithm::Choosers triggerOverlaps = TriggerOverlapAlgorithm::Register(dispatcher, configuration);
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld simulation{&dispatcher, &broadphase, &solver, &configuration};
  PairFilter filter;
  std::vector<Rigidbody*> bodies;
  std::vector<Collider*> statics;
  std::vector<Collider*> stale;
  // Scratch lists of bodies joining and leaving, kept so that pooled objects
  // switched on and off every frame allocate nothing.
  std::vector<Collider*> claimed;
  std::vector<Collider*> detached;
  ContactTracker contacts;

  Impl() {
    // Moving bodies pair up in one tree walk per step rather than one walk per
    // move, and steady movers keep their leaves for a few steps.
    broadphase.m_deferedcollide = true;
    broadphase.setVelocityPrediction(0.5f);
    simulation.getPairCache()->setOverlapFilterCallback(&filter);
    // Only moving objects need fresh bounds each step; static ones are refreshed when moved.
    simulation.setForceUpdateAllAabbs(false);
    simulation.setGravity(ToBullet(kDefaultGravity));
  }
};

PhysicsWorld::PhysicsWorld(World& world) : _world(world), _impl(std::make_unique<Impl>()) {
  _system = world.AddSystem(FramePhase::PhysicsStep, [this] { Step(); });
}

// The registered callback captures this object, so it has to go before the object does.
PhysicsWorld::~PhysicsWorld() { _world.RemoveSystem(_system); }

glm::vec3 PhysicsWorld::Gravity() const { return ToGlm(_impl->simulation.getGravity()); }

// Bullet passes the new value on to bodies already in the simulation, except those flagged
// BT_DISABLE_WORLD_GRAVITY, which is how Rigidbody opts out.
void PhysicsWorld::SetGravity(glm::vec3 gravity) { _impl->simulation.setGravity(ToBullet(gravity)); }

void PhysicsWorld::SyncTransforms() { Push(false); }

btDiscreteDynamicsWorld& PhysicsWorld::Simulation() const { return _impl->simulation; }

float PhysicsWorld::StepLength() const { return static_cast<float>(_world.time().FixedDeltaTime()); }

void PhysicsWorld::Join(Collider& collider) {
  collider._physics = this;
  Place(collider);
}

// Contacts are dropped here rather than in Unplace, because Replace also runs Unplace on a
// collider that stays.
void PhysicsWorld::Leave(Collider& collider) {
  Unplace(collider);
  collider._physics = nullptr;
  _impl->contacts.Remove(collider);
}

void PhysicsWorld::Replace(Collider& collider) {
  Unplace(collider);
  Place(collider);
}

// Replacing edits the static list and the bodies' attachment lists, so callers pass a separate
// list gathered beforehand.
void PhysicsWorld::ReplaceAll(const std::vector<Collider*>& colliders) {
  for (Collider* c : colliders) {
    if (c->IsLive()) Replace(*c);
  }
}

// The search starts at the object itself and passes over bodies that are not live: a collider
// whose own body is disabled goes to a live body on its parent.
Rigidbody* PhysicsWorld::NearestBody(const GameObject& object) {
  for (const GameObject* at = &object; at; at = at->Parent()) {
    for (const auto& component : at->Components()) {
      auto* body = dynamic_cast<Rigidbody*>(component.get());
      if (body && body->IsLive()) return body;
    }
  }
  return nullptr;
}

void PhysicsWorld::Place(Collider& collider) {
  // The shape comes first, since attaching a solid collider rebuilds the body around it.
  collider.BuildShape();
  Rigidbody* body = collider.CanMove() ? NearestBody(collider.gameObject()) : nullptr;
  collider._rigidbody = body;
  if (body) {
    body->Attach(collider);
    return;
  }
  btCollisionObject& object = collider.MakeOwnObject(false);
  object.setWorldTransform(ToBullet(collider.WorldPose()));
  // Push compares against this matrix to skip static colliders that have not moved.
  collider._synced = collider.transform().LocalToWorld();
  _impl->simulation.addCollisionObject(&object, kStaticGroup, kMovingGroup);
  collider._slot = _impl->statics.size();
  _impl->statics.push_back(&collider);
}

void PhysicsWorld::Unplace(Collider& collider) {
  if (collider._rigidbody) {
    // Detaching comes before the shape is released below, because the body may still be using that
    // shape.
    collider._rigidbody->Detach(collider);
    collider._rigidbody = nullptr;
  } else {
    _impl->simulation.removeCollisionObject(collider._object.get());
    auto& statics = _impl->statics;
    // The last entry fills the gap: removing B from [A, B, C] moves C to slot 1 and leaves [A, C].
    // If the collider is itself last, the two assignments change nothing.
    statics[collider._slot] = statics.back();
    statics[collider._slot]->_slot = collider._slot;
    statics.pop_back();
  }
  collider._object.reset();
  collider._shape.reset();
}

// The body is first built without colliders, then takes over those below it that were static or
// attached to a body further up.
void PhysicsWorld::Join(Rigidbody& body) {
  body._physics = this;
  body._slot = _impl->bodies.size();
  _impl->bodies.push_back(&body);
  body._synced = body.transform().LocalToWorld();
  body.Rebuild();
  std::vector<Collider*>& claimed = _impl->claimed;
  body.gameObject().GetComponentsInChildren(claimed);
  // Colliders under a nested live body have that one as their nearest, so they stay where they
  // are.
  std::erase_if(claimed, [&body](Collider* c) {
    return !c->IsLive() || !c->CanMove() || c->_rigidbody == &body || NearestBody(c->gameObject()) != &body;
  });
  ReplaceAll(claimed);
}

void PhysicsWorld::Leave(Rigidbody& body) {
  std::vector<Collider*>& attached = _impl->detached;
  // A copy is needed because Unplace, through Detach, erases from the body's own list.
  attached = body._colliders;
  for (Collider* c : attached) Unplace(*c);
  if (body._simulated) {
    _impl->simulation.removeRigidBody(body._body.get());
    body._simulated = false;
  }
  auto& bodies = _impl->bodies;
  bodies[body._slot] = bodies.back();
  bodies[body._slot]->_slot = body._slot;
  bodies.pop_back();
  // Cleared after the colliders are detached, which needs the simulation, and before they are
  // placed again, so that NearestBody passes over this body.
  body._physics = nullptr;
  // Now static, or attached to a body further up.
  for (Collider* c : attached) Place(*c);
}

void PhysicsWorld::Step() {
  Push(true);
  // With zero substeps Bullet advances by the whole given time at once, without accumulating or
  // interpolating.
  _impl->simulation.stepSimulation(StepLength(), 0);
  for (Rigidbody* body : _impl->bodies) body->Pull();
  GatherContacts();
  _impl->contacts.Deliver();
}

void PhysicsWorld::Push(bool applyMoves) {
  auto& stale = _impl->stale;
  stale.clear();
  float step = StepLength();
  for (Rigidbody* body : _impl->bodies) body->Push(step, applyMoves, stale);
  for (Collider* c : _impl->statics) {
    const glm::mat4& placed = c->transform().LocalToWorld();
    if (placed == c->_synced) continue;
    // The shape was built for the old scale, so moving the object is not enough. Place will also
    // refresh `_synced`.
    if (c->WorldScale() != c->_shapeScale) {
      stale.push_back(c);
      continue;
    }
    c->_synced = placed;
    c->_object->setWorldTransform(ToBullet(c->WorldPose()));
    _impl->simulation.updateSingleAabb(c->_object.get());
  }
  // Done after both loops, because replacing alters the lists they walk.
  ReplaceAll(stale);
}

// Manifolds can hold points whose surfaces are slightly apart, so distance decides what counts. At
// 0.005 two solids touch, but a trigger pair does not; at -0.005 both do.
void PhysicsWorld::GatherContacts() {
  ContactTracker& contacts = _impl->contacts;
  contacts.Begin();
  btDispatcher& dispatcher = _impl->dispatcher;
  for (int i = 0; i < dispatcher.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(i);
    for (int j = 0; j < manifold.getNumContacts(); ++j) {
      const btManifoldPoint& point = manifold.getContactPoint(j);
      Collider* a = ColliderOf(*manifold.getBody0(), point.m_index0);
      Collider* b = ColliderOf(*manifold.getBody1(), point.m_index1);
      if (!a || !b) continue;
      float distance = point.getDistance();
      if (a->IsTrigger() || b->IsTrigger()) {
        if (distance < 0.0f) contacts.AddTrigger(*a, *b);
      } else if (distance < kContactOffset) {
        // The two surfaces' points differ by the gap or penetration, so the midpoint is reported.
        glm::vec3 at = 0.5f * (ToGlm(point.getPositionWorldOnA()) + ToGlm(point.getPositionWorldOnB()));
        contacts.AddPoint(*a, *b, {at, ToGlm(point.m_normalWorldOnB), distance});
      }
    }
  }
}

}  // namespace engine
