#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A ball around Center(). A non-uniform scale takes its largest axis.
class SphereCollider final : public Collider {
 public:
  static void DeclareFields(FieldList<SphereCollider>& fields);

  float Radius() const { return _radius; }
  void SetRadius(float radius);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
  glm::vec3 ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const override;

 private:
  float ScaledRadius(glm::vec3 scale) const;

  // Authored.
  float _radius = 0.5f;
};

}  // namespace engine
