#pragma once

#include <memory>
#include <vector>

#include <BulletCollision/CollisionDispatch/btActivatingCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionCreateFunc.h>

class btCollisionDispatcher;
class btCollisionConfiguration;
class btPersistentManifold;

namespace engine {

/// Tells whether a trigger overlaps a sphere, capsule or box, in closed form.
/// A trigger needs only that, never a contact's depth or normal, which the
/// library's general convex solver works out at great cost whenever a shape's
/// core lies inside another (a capsule standing in a box). Solid
/// pairs keep the library's algorithms.
class TriggerOverlapAlgorithm final : public btActivatingCollisionAlgorithm {
 public:
  TriggerOverlapAlgorithm(const btCollisionAlgorithmConstructionInfo& info, const btCollisionObjectWrapper* a,
                          const btCollisionObjectWrapper* b);
  ~TriggerOverlapAlgorithm() override;

  void processCollision(const btCollisionObjectWrapper* a, const btCollisionObjectWrapper* b,
                        const btDispatcherInfo& info, btManifoldResult* result) override;
  btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                 btManifoldResult*) override {
    return 1.0f;
  }
  void getAllContactManifolds(btManifoldArray& manifolds) override;

  using Choosers = std::vector<std::unique_ptr<btCollisionAlgorithmCreateFunc>>;
  /// Makes this algorithm serve trigger pairs of spheres, capsules and boxes
  /// (boxes among themselves have a closed-form algorithm already), and the
  /// configuration's own serve the rest. The dispatcher keeps plain pointers
  /// to what it returns, so that must live as long.
  [[nodiscard]] static Choosers Register(btCollisionDispatcher& dispatcher, btCollisionConfiguration& configuration);

 private:
  btPersistentManifold* _manifold;
};

}  // namespace engine
