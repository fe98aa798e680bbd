/*
 * Tests pairs of a sphere, capsule or box for overlap when one of the two is a trigger, and leaves
 * pairs of solids to the configuration's own algorithms. Register gives the dispatcher a Chooser
 * for every pairing but box with box, and the Chooser decides when a pair is made. From then on
 * each processCollision call empties the pair's manifold and puts one contact back if the gap is
 * negative, so a filled manifold means overlap.
 */
#include "engine/physics/detail/TriggerOverlapAlgorithm.h"

#include <array>
#include <memory>
#include <optional>
#include <variant>
#include <vector>

#include <btBulletCollisionCommon.h>

#include "engine/physics/detail/BulletBridge.h"

namespace engine {
namespace {

bool IsTrigger(const btCollisionObjectWrapper& w) { return !w.getCollisionObject()->hasContactResponse(); }

// Picks per pair when it is made: a collider switching between trigger and
// solid is put back into the simulation, which makes its pairs afresh.
class Chooser final : public btCollisionAlgorithmCreateFunc {
 public:
  explicit Chooser(btCollisionAlgorithmCreateFunc& solid) : _solid(solid) {}

  btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a,
                                                 const btCollisionObjectWrapper* b) override {
    if (!IsTrigger(*a) && !IsTrigger(*b)) return _solid.CreateCollisionAlgorithm(info, a, b);
    // Bullet destroys the algorithm in place and frees its memory through the dispatcher, so it is
    // built in the dispatcher's memory, not with plain new.
    void* room = info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(TriggerOverlapAlgorithm));
    return new (room) TriggerOverlapAlgorithm(info, a, b);
  }

 private:
  // Belongs to the configuration, which must therefore outlive this object.
  btCollisionAlgorithmCreateFunc& _solid;
};

}  // namespace

TriggerOverlapAlgorithm::TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info,
                                                 const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b)
    : btActivatingCollisionAlgorithm(info, a, b),
      _manifold(m_dispatcher->getNewManifold(a->getCollisionObject(), b->getCollisionObject())) {}

// Gives back the manifold taken in the constructor; each algorithm holds one for its whole life.
TriggerOverlapAlgorithm::~TriggerOverlapAlgorithm() { m_dispatcher->releaseManifold(_manifold); }

void TriggerOverlapAlgorithm::getAllContactManifolds(btManifoldArray& manifolds) { manifolds.push_back(_manifold); }

void TriggerOverlapAlgorithm::processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                                               const btDispatcherInfo&, btManifoldResult* result) {
  // Must come before addContactPoint, which writes into the manifold set here.
  result->setPersistentManifold(_manifold);
  // Only whether they overlap now counts, so no point is carried over from the last step.
  _manifold->clearManifold();
  std::optional<Primitive> first = PrimitiveOf(*a->getCollisionShape(), a->getWorldTransform());
  std::optional<Primitive> second = PrimitiveOf(*b->getCollisionShape(), b->getWorldTransform());
  if (!first || !second) return;
  // Separation wants the rounded shape first. Box with box is never registered, so when `first` is
  // a box, `second` is the rounded one, and swapping them leaves the gap the same.
  const auto* rounded = std::get_if<RoundedSegment>(&*first);
  float gap = rounded ? Separation(*rounded, *second) : Separation(std::get<RoundedSegment>(*second), *first);
  // Shapes that just touch (gap 0) do not overlap, and written this way a NaN gap counts as none
  // either.
  if (!(gap < 0.0f)) return;
  // The point and normal are nominal: trigger contacts report no points.
  result->addContactPoint(btVector3(0, 1, 0), b->getWorldTransform().getOrigin(), gap);
}

TriggerOverlapAlgorithm::Choosers TriggerOverlapAlgorithm::Register(btCollisionDispatcher& dispatcher,
                                                                    btCollisionConfiguration& configuration) {
  Choosers choosers;
  constexpr std::array<int, 3> kShapes{SPHERE_SHAPE_PROXYTYPE, CAPSULE_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE};
  for (int first : kShapes) {
    for (int second : kShapes) {
      if (first == BOX_SHAPE_PROXYTYPE && second == BOX_SHAPE_PROXYTYPE) continue;
      btCollisionAlgorithmCreateFunc* solid = configuration.getCollisionAlgorithmCreateFunc(first, second);
      choosers.push_back(std::make_unique<Chooser>(*solid));
      // The table is indexed by ordered pair, so sphere-box and box-sphere each get an entry. The
      // pointer stays good as the vector grows, since only the unique_ptrs move.
      dispatcher.registerCollisionCreateFunc(first, second, choosers.back().get());
    }
  }
  return choosers;
}

}  // namespace engine
