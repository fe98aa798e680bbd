#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/RaycastHit.h"
#include "engine/scene/World.h"

class btCollisionObject;
class btDiscreteDynamicsWorld;

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

/// Whether a query sees trigger colliders.
enum class QueryTriggers { Ignore, Collide };

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

/// The world's physics, on Bullet. Each physics step it gives the simulation
/// the bodies that code moved, steps it by the fixed step (one step, never
/// subdivided, so runs repeat exactly), writes the dynamic bodies back to
/// their transforms and then notifies contacts (see ContactReceiver).
///
/// Queries see the bodies as of the last step, plus whatever SyncTransforms
/// passed on since; ClosestPoint on a collider uses its transform as it is.
class PhysicsWorld final : public WorldService {
 public:
  explicit PhysicsWorld(World& world);
  ~PhysicsWorld() override;

  glm::vec3 Gravity() const;
  void SetGravity(glm::vec3 gravity);

  /// The nearest collider along the ray within `maxDistance`; rays longer
  /// than 10 km are cut there. A zero `direction` hits nothing.
  std::optional<RaycastHit> Raycast(glm::vec3 origin, glm::vec3 direction,
                                    float maxDistance = std::numeric_limits<float>::infinity(),
                                    std::uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Ignore) const;
  /// Every collider along the ray, nearest first.
  std::vector<RaycastHit> RaycastAll(glm::vec3 origin, glm::vec3 direction,
                                     float maxDistance = std::numeric_limits<float>::infinity(),
                                     std::uint32_t layerMask = kAllLayers,
                                     QueryTriggers triggers = QueryTriggers::Ignore) const;
  /// Every collider that a ball of `radius` touches while moving from `origin`
  /// along `direction` for `maxDistance`, nearest first, into `hits` (emptied
  /// first; its room is reused, so repeated sweeps allocate nothing once it is
  /// big enough). `point` is the ball's centre at the first touch. A collider the
  /// ball already overlaps at `origin` is touched at distance 0 while the ball
  /// moves further in, else it may be left out: contacts report those.
  /// A zero `direction` or `radius` touches nothing.
  void SphereCastAll(glm::vec3 origin, float radius, glm::vec3 direction, float maxDistance,
                     std::vector<RaycastHit>& hits, std::uint32_t layerMask = kAllLayers,
                     QueryTriggers triggers = QueryTriggers::Ignore) const;
  /// The colliders overlapping a box, ordered by instance id.
  std::vector<Collider*> OverlapBox(glm::vec3 center, glm::vec3 halfExtents,
                                    glm::quat rotation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                    std::uint32_t layerMask = kAllLayers,
                                    QueryTriggers triggers = QueryTriggers::Ignore) const;
  /// The colliders overlapping a sphere, ordered by instance id.
  std::vector<Collider*> OverlapSphere(glm::vec3 center, float radius, std::uint32_t layerMask = kAllLayers,
                                       QueryTriggers triggers = QueryTriggers::Ignore) const;

  /// Passes transforms that code changed since the last step to the
  /// simulation now, for queries; pending MovePosition calls wait for the step.
  void SyncTransforms();

 private:
  friend class Collider;
  friend class Rigidbody;
  struct Impl;

  btDiscreteDynamicsWorld& Simulation() const;
  float StepLength() const;

  void Join(Collider& collider);
  void Leave(Collider& collider);
  /// Takes a live collider out of the simulation and puts it back, after a
  /// change of shape, kind or attachment; its contacts go on.
  void Replace(Collider& collider);
  static Rigidbody* NearestBody(const GameObject& object);
  void Place(Collider& collider);
  void Unplace(Collider& collider);
  void Join(Rigidbody& body);
  void Leave(Rigidbody& body);
  void ReplaceAll(const std::vector<Collider*>& colliders);

  void Step();
  void Push(bool applyMoves);
  void GatherContacts();
  std::optional<RaycastHit> Cast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask,
                                 QueryTriggers triggers, std::vector<RaycastHit>* all) const;
  std::vector<Collider*> Overlap(btCollisionObject& probe, std::uint32_t layerMask, QueryTriggers triggers) const;

  World& _world;
  World::SystemId _system = 0;
  std::unique_ptr<Impl> _impl;
};

}  // namespace engine
