#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Enum.h"
#include "engine/navigation/NavMeshSource.h"

namespace engine {

SE_ENUM(NavMeshSurfaceShape, Plane, Box)

/// Walkable ground on its object: a plane (size x by z, facing the object's
/// up) or a box whose up-facing top is walked on, in the object's local space.
class NavMeshSurface final : public NavMeshSource {
 public:
  static void DeclareFields(FieldList<NavMeshSurface>& fields);

  NavMeshSurfaceShape Shape() const { return _shape; }
  glm::vec3 Center() const { return _center; }
  glm::vec3 Size() const { return _size; }
  void SetShape(NavMeshSurfaceShape shape) { _shape = shape; }
  void SetCenter(glm::vec3 center) { _center = center; }
  void SetSize(glm::vec3 size) { _size = size; }

  void AddTo(NavMeshGeometry& geometry) const override;

 private:
  NavMeshSurfaceShape _shape = NavMeshSurfaceShape::Box;
  glm::vec3 _center{0.0f};
  glm::vec3 _size{1.0f};
};

}  // namespace engine
