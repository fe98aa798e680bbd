#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {

/// Builds the world's navigation mesh from the shapes on its object and below
/// it as the object wakes, so a level copied in carries its mesh, ready before
/// anything on it asks for a path. Shapes elsewhere (a level on its way out
/// this frame) take no part. The mesh stays until the next build.
class NavMeshRoot final : public Component {
 public:
  static void DeclareFields(FieldList<NavMeshRoot>&) {}

 protected:
  void Awake() override;
};

}  // namespace engine
