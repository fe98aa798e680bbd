#pragma once

#include "engine/core/Enum.h"
#include "engine/physics/Collider.h"

namespace engine {

/// The local axis a capsule stands along.
SE_ENUM(CapsuleDirection, X, Y, Z)

/// A capsule around Center(): a cylinder with a half ball at each end.
/// The radius scales with the larger of the two other axes.
class CapsuleCollider final : public Collider {
 public:
  static void DeclareFields(FieldList<CapsuleCollider>& fields);

  float Radius() const { return _radius; }
  void SetRadius(float radius);
  /// End to end, caps included; never less than twice the radius.
  float Height() const { return _height; }
  void SetHeight(float height);
  CapsuleDirection Direction() const { return _direction; }
  void SetDirection(CapsuleDirection direction);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
  glm::vec3 ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const override;

 private:
  struct Scaled {
    int axis;
    float radius;
    float halfSegment;  // from the centre to either cap's centre
  };
  Scaled ScaledBy(glm::vec3 scale) const;

  // Authored.
  float _radius = 0.5f;
  float _height = 2.0f;
  CapsuleDirection _direction = CapsuleDirection::Y;
};

}  // namespace engine
