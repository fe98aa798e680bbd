#pragma once

#include "engine/physics/Collider.h"

namespace engine {

/// A box around Center(), turned with its object.
class BoxCollider final : public Collider {
 public:
  static void DeclareFields(FieldList<BoxCollider>& fields);

  /// Edge lengths in the object's local space.
  glm::vec3 Size() const { return _size; }
  void SetSize(glm::vec3 size);

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
  glm::vec3 ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const override;

 private:
  glm::vec3 HalfExtents(glm::vec3 scale) const;

  // Authored.
  glm::vec3 _size{1.0f};
};

}  // namespace engine
