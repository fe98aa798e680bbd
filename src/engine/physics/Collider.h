#pragma once

#include <cstddef>
#include <memory>

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/physics/detail/Pose.h"
#include "engine/physics/detail/ReceiverList.h"
#include "engine/scene/Component.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class Rigidbody;

/// Base of the shapes that take part in physics.
///
/// A collider is attached to the nearest enabled Rigidbody on its object or
/// an ancestor and moves with it; it finds that body when either of them is
/// enabled, so one moved under another body later needs a disable and enable.
/// Without a body it is static: when code moves its transform it jumps there,
/// without sweeping bodies along. Shapes take the object's scale. Disabling
/// the component takes the collider out of the simulation, ending its
/// contacts. A trigger reports overlaps and pushes nothing.
class Collider : public Component {
 public:
  static constexpr int kLayerCount = 32;

  Collider();
  ~Collider() override;

  static void DeclareFields(FieldList<Collider>& fields);

  bool IsTrigger() const { return _isTrigger; }
  /// Switching while touching ends the one kind of contact and begins the other at the next step.
  void SetTrigger(bool trigger);
  /// The shape's centre in the object's local space.
  glm::vec3 Center() const { return _center; }
  void SetCenter(glm::vec3 center);
  int Layer() const { return _layer; }
  /// 0..kLayerCount-1: the bit of a query's layer mask that selects this
  /// collider. Layers filter queries, not contacts.
  void SetLayer(int layer);

  /// The Rigidbody moving this collider; null while it is static or not enabled.
  Rigidbody* AttachedRigidbody() const { return _rigidbody; }
  /// The point of this collider nearest to `point`, by its transform as it is
  /// now: `point` itself when inside a box, sphere or capsule; for a mesh, the
  /// nearest point on its triangles.
  glm::vec3 ClosestPoint(glm::vec3 point) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

  /// Subclasses call this after a change of their geometry.
  void ShapeChanged();
  /// The shape in the collider's frame (origin at Center(), turned like the
  /// object), its dimensions multiplied by `scale`, the absolute world scale.
  virtual std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const = 0;
  /// ClosestPoint for a point given in that frame.
  virtual glm::vec3 ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const = 0;
  /// False for shapes that can only be static; they never attach to a Rigidbody.
  virtual bool CanMove() const { return true; }

 private:
  friend class PhysicsWorld;
  friend class Rigidbody;
  friend class ContactTracker;

  bool IsLive() const { return _physics != nullptr; }
  Pose WorldPose() const;
  glm::vec3 WorldScale() const;
  void BuildShape();
  /// Makes the collision object of a collider that is not part of a body's
  /// shape: static, or following its Rigidbody.
  btCollisionObject& MakeOwnObject(bool followsBody);

  // Authored.
  bool _isTrigger = false;
  glm::vec3 _center{0.0f};
  int _layer = 0;

  PhysicsWorld* _physics = nullptr;  // while in the simulation
  Rigidbody* _rigidbody = nullptr;
  std::unique_ptr<btCollisionShape> _shape;
  glm::vec3 _shapeScale{1.0f};
  std::unique_ptr<btCollisionObject> _object;  // null while part of its body's shape
  Pose _local;                                 // relative to the attached Rigidbody's object
  glm::mat4 _synced{0.0f};                     // static: the transform last given to the simulation
  std::size_t _slot = 0;                       // static: index in the world's list
  ReceiverList _receivers;
};

}  // namespace engine
