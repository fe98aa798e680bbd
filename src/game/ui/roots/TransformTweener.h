#pragma once

#include <glm/vec3.hpp>

#include "engine/content/Fields.h"

namespace engine {
class Transform;
}

namespace game {

/// An effect played on a transform when a root is shown or hidden (a pop, a slide).
class TransformTweener {
 public:
  virtual ~TransformTweener() = default;
  virtual void Apply(engine::Transform& target) = 0;

  static void DeclareFields(engine::FieldList<TransformTweener>& fields);

  glm::vec3 InitialValue{0.0f};
};

}  // namespace game
