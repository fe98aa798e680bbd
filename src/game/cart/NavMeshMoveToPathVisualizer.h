#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class LineRenderer;
}

namespace game {

class MoveToPath;

/// Draws the rest of a route, from the traveller onwards, with the line renderer on its object.
class NavMeshMoveToPathVisualizer final : public engine::Component {
 public:
  engine::Handle<MoveToPath> Path;

  static void DeclareFields(engine::FieldList<NavMeshMoveToPathVisualizer>& fields);

 protected:
  void Awake() override;
  void Update() override;

 private:
  engine::Handle<engine::LineRenderer> _renderer;
  // Kept between frames, so a steady route allocates nothing.
  std::vector<glm::vec3> _points;
};

}  // namespace game
