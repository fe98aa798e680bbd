#pragma once

#include "engine/scene/Component.h"

namespace engine {

class NavMeshGeometry;

/// A component whose object offers a shape to its world's navigation mesh
/// while it is enabled on an active object (see NavigationWorld).
class NavMeshSource : public Component {
 public:
  /// Adds the shape, placed where the object's transform is now.
  virtual void AddTo(NavMeshGeometry& geometry) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
