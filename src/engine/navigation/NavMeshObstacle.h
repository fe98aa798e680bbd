#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

/// A solid box on its object, in the object's local space, that the
/// navigation mesh keeps clear of: nothing under, inside or on it is walkable.
class NavMeshObstacle final : public NavMeshSource {
 public:
  static void DeclareFields(FieldList<NavMeshObstacle>& fields);

  glm::vec3 Center() const { return _center; }
  glm::vec3 Size() const { return _size; }
  void SetCenter(glm::vec3 center) { _center = center; }
  void SetSize(glm::vec3 size) { _size = size; }

  void AddTo(NavMeshGeometry& geometry) const override;

 private:
  glm::vec3 _center{0.0f};
  glm::vec3 _size{1.0f};
};

}  // namespace engine
