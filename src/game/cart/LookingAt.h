#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/Component.h"

namespace game {

/// A turning component: movers and the AI write the direction the body should face.
class LookingAt : public engine::Component {
 public:
  virtual glm::vec3 TargetDirection() const = 0;
  virtual void SetTargetDirection(glm::vec3 direction) = 0;
};

}  // namespace game
