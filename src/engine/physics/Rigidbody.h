#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/physics/detail/Pose.h"
#include "engine/physics/detail/ReceiverList.h"
#include "engine/scene/Component.h"

class btCompoundShape;
class btRigidBody;

namespace engine {

class Collider;
class PhysicsWorld;

/// Axes along which a dynamic Rigidbody may not move, or about which it may not turn.
SE_ENUM(RigidbodyConstraint, FreezePositionX, FreezePositionY, FreezePositionZ, FreezeRotationX, FreezeRotationY,
        FreezeRotationZ)

/// How AddForce's vector acts: a force or acceleration over the next step, or
/// an impulse or velocity change at once. Force and Impulse take the mass into account.
SE_ENUM(ForceMode, Force, Acceleration, Impulse, VelocityChange)

/// Makes its object a physical body, moved either by the simulation
/// (dynamic) or by code (kinematic), together with the colliders on the
/// object and on descendants without a Rigidbody of their own.
///
/// A dynamic body falls with gravity, is pushed by contacts and writes its
/// placement to the transform after every physics step. A kinematic body
/// goes where code puts it and pushes dynamic bodies away. Setting the
/// transform (or Position/Rotation) teleports a body at the next step;
/// MovePosition/MoveRotation move it there during the next step, so that a
/// kinematic body sweeps dynamic ones along. The body's origin is the
/// object's origin.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  static void DeclareFields(FieldList<Rigidbody>& fields);

  float Mass() const { return _mass; }
  /// Positive; smaller values are raised to a minimum with a warning.
  void SetMass(float mass);
  bool IsKinematic() const { return _isKinematic; }
  void SetKinematic(bool kinematic);
  bool UseGravity() const { return _useGravity; }
  void SetUseGravity(bool useGravity);
  const std::vector<RigidbodyConstraint>& Constraints() const { return _constraints; }
  void SetConstraints(std::vector<RigidbodyConstraint> constraints);

  /// World units per second. A kinematic body reports the speed of its last
  /// move and ignores SetVelocity.
  glm::vec3 Velocity() const;
  void SetVelocity(glm::vec3 velocity);
  /// Radians per second about each world axis.
  glm::vec3 AngularVelocity() const;
  void SetAngularVelocity(glm::vec3 velocity);
  /// Dynamic bodies only.
  void AddForce(glm::vec3 force, ForceMode mode = ForceMode::Force);

  glm::vec3 Position() const;
  glm::quat Rotation() const;
  /// Teleports: no sweep, velocity kept. Drops a pending MovePosition.
  void SetPosition(glm::vec3 position);
  /// Teleports the rotation. Drops a pending MoveRotation.
  void SetRotation(glm::quat rotation);
  /// Moves to `position` during the next physics step; the transform follows after it.
  void MovePosition(glm::vec3 position);
  void MoveRotation(glm::quat rotation);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  bool IsLive() const { return _physics != nullptr; }
  Pose TransformPose() const;
  void Attach(Collider& collider);
  void Detach(Collider& collider);
  /// Remakes the simulated body from the attached colliders and the settings.
  void Rebuild();
  void ApplyMotionSettings();
  /// Before a step: teleports after code moved the transform, applies a
  /// pending move, places trigger colliders. Colliders whose scale or place
  /// on the body changed are added to `stale`.
  void Push(float step, bool applyMoves, std::vector<Collider*>& stale);
  /// After a step: writes the body's placement to the transform.
  void Pull();
  void PlaceBody(const Pose& objectPose, bool teleport);
  /// The velocity of a kinematic body that the simulation does not track.
  void SetMoveVelocity(const Pose& from, const Pose& to, float step);
  /// Places the trigger colliders, which are objects of their own.
  void PlaceFollowers(const Pose& objectPose);
  void CollectStale(std::vector<Collider*>& stale) const;

  // Authored.
  float _mass = 1.0f;
  bool _isKinematic = false;
  bool _useGravity = true;
  std::vector<RigidbodyConstraint> _constraints;

  PhysicsWorld* _physics = nullptr;  // while in the simulation
  std::unique_ptr<btRigidBody> _body;
  std::unique_ptr<btCompoundShape> _compound;  // when more than one solid collider
  std::vector<Collider*> _colliders;           // attached
  Pose _offset;                                // the simulated body's origin relative to the object
  bool _simulated = false;                     // in the simulation's body list
  std::optional<glm::vec3> _movePosition;
  std::optional<glm::quat> _moveRotation;
  std::optional<Pose> _moveTarget;  // the move under way in the current step
  glm::mat4 _synced{0.0f};          // the transform as last given to or taken from the simulation
  std::size_t _slot = 0;            // index in the world's list
  ReceiverList _receivers;
};

}  // namespace engine
