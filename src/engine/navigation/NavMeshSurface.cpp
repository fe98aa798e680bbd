/*
 * Offers a component's ground shape to a navigation mesh build, as a plane or a box under the
 * object's local-to-world matrix.
 */
#include "engine/navigation/NavMeshSurface.h"

#include <glm/vec2.hpp>

#include "engine/content/ClassRegistry.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/scene/Transform.h"

namespace engine {

SE_CLASS(NavMeshSurface, Component);

void NavMeshSurface::DeclareFields(FieldList<NavMeshSurface>& fields) {
  fields.Add("shape", &NavMeshSurface::_shape).Add("center", &NavMeshSurface::_center).Add("size", &NavMeshSurface::_size);
}

void NavMeshSurface::AddTo(NavMeshGeometry& geometry) const {
  const glm::mat4& toWorld = transform().LocalToWorld();
  if (_shape == NavMeshSurfaceShape::Plane) {
    // A plane has no thickness, so _size.y goes unused: size (4, 9, 6) adds a 4 by 6 plane.
    geometry.AddPlane(toWorld, _center, glm::vec2(_size.x, _size.z));
  } else {
    geometry.AddBox(toWorld, _center, _size, NavMeshShapeRole::Walkable);
  }
}

}  // namespace engine
