/*
 * Answers ray, ball sweep and overlap queries against the colliders in the simulation. A query
 * hands Bullet a collector, which filters twice: first on the broadphase proxy, before any exact
 * test, then on the Collider that was hit, where layer and trigger flag are known. Rays and
 * overlaps run through Bullet's own tests, while SphereCastAll walks the broadphase itself and
 * mixes closed-form touches with Bullet's sweep. Lists are sorted before they go back, so their
 * order does not depend on how Bullet visits objects.
 */
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/detail/BulletBridge.h"
#include "engine/physics/detail/ShapeGeometry.h"

namespace engine {
namespace {

// Far beyond any level, and short enough for the hit fraction to stay precise.
constexpr float kMaxRayLength = 10000.0f;

// Decides what a query may report. MayHit is the cheap test on a whole collision object; Accepts
// is the final word on a single collider, needed because one object can carry the shapes of
// several.
struct QueryFilter {
  std::uint32_t layerMask;
  QueryTriggers triggers;

  bool MayHit(const btBroadphaseProxy& proxy) const {
    if (proxy.m_collisionFilterGroup == 0) return false;  // a body without colliders
    const auto* object = static_cast<const btCollisionObject*>(proxy.m_clientObject);
    // An object without contact response is a trigger, as set up in Collider::MakeOwnObject, and
    // can be skipped before any shape is tested.
    return triggers == QueryTriggers::Collide || object->hasContactResponse();
  }
  bool Accepts(const Collider* collider) const {
    if (!collider) return false;
    // Content sets the layer unchecked.
    auto layer = static_cast<unsigned>(collider->Layer());
    // A negative layer becomes a huge unsigned number and fails the range test, which must come
    // before the shift, since shifting by 32 or more is undefined. A mask of 6 (binary 110)
    // accepts layers 1 and 2.
    return layer < Collider::kLayerCount && ((layerMask >> layer) & 1u) != 0 &&
           (triggers == QueryTriggers::Collide || !collider->IsTrigger());
  }
};

// The hit at `fraction` of a ray or sweep of `length` from `origin`, its normal in world space.
RaycastHit HitAlong(glm::vec3 origin, glm::vec3 direction, float length, btScalar fraction,
                    const btCollisionObject& object, const btVector3& normal, bool normalInWorldSpace,
                    Collider* collider) {
  // A local normal needs the object's rotation alone; its position has no bearing on a direction.
  const btVector3 worldNormal = normalInWorldSpace ? normal : object.getWorldTransform().getBasis() * normal;
  // The fraction runs from 0 to 1 over the whole length: 0.25 of a 40 long ray is a distance of
  // 10. This holds only for a unit direction.
  const float distance = fraction * length;
  return {origin + direction * distance, glm::normalize(ToGlm(worldNormal)), distance, collider};
}

// Collects ray hits in one of two ways: with a list it keeps each accepted hit, without one it
// keeps the nearest.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(QueryFilter filter, glm::vec3 origin, glm::vec3 direction, float length, std::vector<RaycastHit>* all)
      : _filter(filter), _origin(origin), _direction(direction), _length(length), _all(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.MayHit(*proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
    // For a compound shape Bullet passes the child's index in this field; -1 stands for an object
    // hit without such detail.
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderOf(*result.m_collisionObject, child);
    // Returning the fraction unchanged lets the ray pass through a rejected collider and still
    // find those behind it.
    if (!_filter.Accepts(collider)) return m_closestHitFraction;
    RaycastHit hit = HitAlong(_origin, _direction, _length, result.m_hitFraction, *result.m_collisionObject,
                              result.m_hitNormalLocal, normalInWorldSpace, collider);
    if (_all) {
      _all->push_back(hit);
      return m_closestHitFraction;  // stays 1: every hit along the ray counts
    }
    _nearest = hit;
    m_collisionObject = result.m_collisionObject;
    // Shortens the ray to this hit. Bullet then reports only nearer ones, which is why _nearest
    // can be overwritten without comparing distances.
    m_closestHitFraction = result.m_hitFraction;
    return m_closestHitFraction;
  }

  const std::optional<RaycastHit>& Nearest() const { return _nearest; }

 private:
  QueryFilter _filter;
  glm::vec3 _origin;
  glm::vec3 _direction;
  float _length;
  std::vector<RaycastHit>* _all;
  std::optional<RaycastHit> _nearest;
};

// Gathers the touches of a ball sweep from two sources, Bullet's convex cast and the closed-form
// test in SweepWalk, into the caller's list.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(QueryFilter filter, glm::vec3 origin, glm::vec3 direction, float length, std::vector<RaycastHit>& all)
      : _filter(filter), _origin(origin), _direction(direction), _length(length), _all(all) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.MayHit(*proxy); }

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
    int child = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
    Collider* collider = ColliderOf(*result.m_hitCollisionObject, child);
    if (!_filter.Accepts(collider)) return m_closestHitFraction;
    _all.push_back(HitAlong(_origin, _direction, _length, result.m_hitFraction, *result.m_hitCollisionObject,
                            result.m_hitNormalLocal, normalInWorldSpace, collider));
    return m_closestHitFraction;  // stays 1: every touch along the sweep counts
  }

  /// A touch worked out here rather than by the library.
  void Add(const BallTouch& touch, Collider* collider) {
    if (!_filter.Accepts(collider)) return;
    // The reported point is the centre of the ball when it touches, not the spot on the collider's
    // surface; HitAlong gives the same for Bullet's hits.
    _all.push_back({_origin + _direction * touch.distance, touch.normal, touch.distance, collider});
  }

 private:
  QueryFilter _filter;
  glm::vec3 _origin;
  glm::vec3 _direction;
  float _length;
  std::vector<RaycastHit>& _all;
};

// Walks the colliders whose bounds the ball's path crosses, as the library's
// own sweep does, but meets spheres, capsules and boxes in closed form: the
// library's convex cast runs its slow penetration solver on every collider the
// ball starts in, such as the other balls of a cluster fired together.
class SweepWalk final : public btBroadphaseRayCallback {
 public:
  SweepWalk(const btSphereShape& ball, glm::vec3 origin, glm::vec3 direction, float length, SweepCollector& collector)
      : _ball(ball),
        _origin(origin),
        _direction(direction),
        _length(length),
        _from(btQuaternion::getIdentity(), ToBullet(origin)),
        _to(btQuaternion::getIdentity(), ToBullet(origin + direction * length)),
        _collector(collector) {
    // The broadphase reads these base class fields for its ray against box test, so they must be
    // filled before the walk starts. Direction (0, 0, -1) gives the inverse (BT_LARGE_FLOAT,
    // BT_LARGE_FLOAT, -1) and the signs 0, 0, 1; the large value avoids a division by zero.
    for (int i = 0; i < 3; ++i) {
      m_rayDirectionInverse[i] = direction[i] == 0.0f ? btScalar(BT_LARGE_FLOAT) : 1.0f / direction[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0.0f;
    }
    // The direction is a unit vector, so the end of the ray lies exactly this far along it.
    m_lambda_max = length;
  }

  bool process(const btBroadphaseProxy* proxy) override {
    // Bullet's own sweep makes this check before testing an object; walking the broadphase
    // directly, it has to be made here.
    if (!_collector.needsCollision(const_cast<btBroadphaseProxy*>(proxy))) return true;
    auto* object = static_cast<btCollisionObject*>(proxy->m_clientObject);
    const btCollisionShape& shape = *object->getCollisionShape();
    if (std::optional<Primitive> primitive = PrimitiveOf(shape, object->getWorldTransform())) {
      if (auto touch = SweepBall(_origin, _direction, _length, _ball.getRadius(), *primitive)) {
        _collector.Add(*touch, ColliderOf(*object, -1));
      }
      // The primitive was tested in full, touched or not, so Bullet's cast must not run on it as
      // well and report it twice.
      return true;
    }
    // What has no closed form goes to Bullet's cast, which reports into the same collector.
    btCollisionWorld::objectQuerySingle(&_ball, _from, _to, object, &shape, object->getWorldTransform(), _collector,
                                        0.0f);
    return true;
  }

 private:
  const btSphereShape& _ball;
  glm::vec3 _origin;
  glm::vec3 _direction;
  float _length;
  btTransform _from;
  btTransform _to;
  SweepCollector& _collector;
};

// Collects the colliders a probe overlaps. Bullet calls it once per contact point, so a collider
// can be added several times; Overlap removes the repeats.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(QueryFilter filter, const btCollisionObject& probe, std::vector<Collider*>& found)
      : _filter(filter), _probe(probe), _found(found) {}

  bool needsCollision(btBroadphaseProxy* proxy) const override { return _filter.MayHit(*proxy); }

  btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int indexA,
                           const btCollisionObjectWrapper* b, int, int indexB) override {
    // Bullet also reports pairs that are close but still apart, with a positive distance.
    if (point.getDistance() > 0.0f) return 0;
    // The probe may come as either side of the pair, and the child index has to be taken from the
    // same side as the object.
    bool probeIsA = a->getCollisionObject() == &_probe;
    Collider* collider = ColliderOf(*(probeIsA ? b : a)->getCollisionObject(), probeIsA ? indexB : indexA);
    if (_filter.Accepts(collider)) _found.push_back(collider);
    return 0;
  }

 private:
  QueryFilter _filter;
  const btCollisionObject& _probe;
  std::vector<Collider*>& _found;
};

void SortNearestFirst(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    // Equal distances fall back to the instance id, so ties come out in a fixed order.
    return a.distance != b.distance ? a.distance < b.distance : a.collider->InstanceId() < b.collider->InstanceId();
  });
}

}  // namespace

std::optional<RaycastHit> PhysicsWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask, QueryTriggers triggers) const {
  // Without a list the collector keeps just the nearest hit.
  return Cast(origin, direction, maxDistance, layerMask, triggers, nullptr);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                 std::uint32_t layerMask, QueryTriggers triggers) const {
  std::vector<RaycastHit> hits;
  // The return value is empty when a list is given, so the hits are read from the list.
  Cast(origin, direction, maxDistance, layerMask, triggers, &hits);
  SortNearestFirst(hits);
  return hits;
}

void PhysicsWorld::SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                                 std::vector<RaycastHit>& hits, std::uint32_t layerMask,
                                 QueryTriggers triggers) const {
  // Comes before the checks, so that unusable input also leaves an empty list and not the hits of
  // an earlier call.
  hits.clear();
  float length = std::min(maxDistance, kMaxRayLength);
  float directionLength = glm::length(direction);
  // Written as negated comparisons so that NaN is turned away along with zero and negative values.
  if (!(length > 0.0f) || !(directionLength > 0.0f) || !(radius > 0.0f)) return;
  glm::vec3 unit = direction / directionLength;
  btSphereShape ball(radius);
  btVector3 low;
  btVector3 high;
  // The ball's bounds around the origin. The broadphase widens the bounds it tests by them, so
  // that a thin ray finds all that the thick ball could touch.
  ball.getAabb(btTransform::getIdentity(), low, high);
  SweepCollector collector({layerMask, triggers}, origin, unit, length, hits);
  SweepWalk walk(ball, origin, unit, length, collector);
  Simulation().getBroadphase()->rayTest(ToBullet(origin), ToBullet(origin + unit * length), walk, low, high);
  SortNearestFirst(hits);
}

std::optional<RaycastHit> PhysicsWorld::Cast(glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                             std::uint32_t layerMask, QueryTriggers triggers,
                                             std::vector<RaycastHit>* all) const {
  // An infinite maxDistance is cut to kMaxRayLength, which keeps the end point finite.
  float length = std::min(maxDistance, kMaxRayLength);
  float directionLength = glm::length(direction);
  if (!(length > 0.0f) || !(directionLength > 0.0f)) return std::nullopt;
  glm::vec3 unit = direction / directionLength;
  RayCollector collector({layerMask, triggers}, origin, unit, length, all);
  Simulation().rayTest(ToBullet(origin), ToBullet(origin + unit * length), collector);
  return collector.Nearest();
}

std::vector<Collider*> PhysicsWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                                                std::uint32_t layerMask, QueryTriggers triggers) const {
  // Half extents must not be negative, so a mirrored box counts as its positive twin.
  btBoxShape box(ToBullet(glm::abs(halfExtents)));
  btCollisionObject probe;
  probe.setCollisionShape(&box);
  // A rotation that is not of unit length would distort the box.
  probe.setWorldTransform(ToBullet(Pose{center, glm::normalize(rotation)}));
  return Overlap(probe, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask,
                                                   QueryTriggers triggers) const {
  btSphereShape sphere(std::abs(radius));
  btCollisionObject probe;
  probe.setCollisionShape(&sphere);
  probe.setWorldTransform(ToBullet(Pose{center, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)}));
  return Overlap(probe, layerMask, triggers);
}

std::vector<Collider*> PhysicsWorld::Overlap(btCollisionObject& probe, std::uint32_t layerMask,
                                             QueryTriggers triggers) const {
  std::vector<Collider*> found;
  OverlapCollector collector({layerMask, triggers}, probe, found);
  // The probe is tested against the world without ever being added to it, so it can live on the
  // caller's stack.
  Simulation().contactTest(&probe, collector);
  std::sort(found.begin(), found.end(),
            [](const Collider* a, const Collider* b) { return a->InstanceId() < b->InstanceId(); });
  // unique drops neighbours only, so the sort has to come first: finds with ids 7, 3, 7 become 3,
  // 7, 7 and then 3, 7.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace engine
