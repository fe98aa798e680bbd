#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class LookingAt;

/// Which coordinates of a vector take part in a mover's distances and steering. The sets
/// are bit masks over X (1), Y (2) and Z (4): see AxisBits.
SE_ENUM(MovementAxis, X, Y, Full2D, Z, TopDown, YZ, Full3D)

/// The flag bits of an axis set: X 1, Y 2, Z 4.
constexpr int AxisBits(MovementAxis axis) { return static_cast<int>(axis) + 1; }

/// Base of the movers: given a target point, a mover carries its object's physics body
/// there at its own speed, optionally feeding its heading to a turning component. Enabling
/// a mover starts it following and disabling it stops it, which is how other components
/// drive movers. Without a body (none on the object, or destroyed) a mover stays put.
class MovementBase : public engine::Component {
 public:
  using Axis = MovementAxis;

  virtual glm::vec3 TargetPoint() const = 0;
  virtual void SetTargetPoint(glm::vec3 point) = 0;
  virtual bool IsReachTargetPoint() const = 0;
  virtual void StartFollowing() = 0;
  virtual void StopFollowing() = 0;

  float MovementSpeed() const { return _movementSpeed; }
  void SetMovementSpeed(float speed) { _movementSpeed = speed; }
  Axis FollowAxis() const { return _followAxis; }
  glm::vec3 VectorToMovementAxis(glm::vec3 vector) const { return VectorToMovementAxis(vector, _followAxis); }
  static glm::vec3 VectorToMovementAxis(glm::vec3 vector, Axis axis);

  bool IsLookingAtPath = false;
  engine::Handle<LookingAt> LookingAtFunction;

  static void DeclareFields(engine::FieldList<MovementBase>& fields);

 protected:
  void Awake() override;
  void OnEnable() override { StartFollowing(); }
  void OnDisable() override { StopFollowing(); }

  engine::Rigidbody* Body() const { return Rb.Get(); }
  /// Writes the heading to the turning component when this mover is set to feed one.
  void LookAlong(glm::vec3 direction) const;

  Axis _followAxis = Axis::TopDown;
  float _movementSpeed = 0;
  engine::Handle<engine::Rigidbody> Rb;
};

}  // namespace game
