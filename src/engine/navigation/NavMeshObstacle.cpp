/*
 * Contributes an obstacle box to a navigation mesh bake, with its center and size declared as
 * component fields.
 */
#include "engine/navigation/NavMeshObstacle.h"

#include "engine/content/ClassRegistry.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/scene/Transform.h"

namespace engine {

SE_CLASS(NavMeshObstacle, Component);

void NavMeshObstacle::DeclareFields(FieldList<NavMeshObstacle>& fields) {
  fields.Add("center", &NavMeshObstacle::_center).Add("size", &NavMeshObstacle::_size);
}

void NavMeshObstacle::AddTo(NavMeshGeometry& geometry) const {
  // The transform is read at this call, so later movement does not alter geometry already
  // collected.
  geometry.AddBox(transform().LocalToWorld(), _center, _size, NavMeshShapeRole::Obstacle);
}

}  // namespace engine
