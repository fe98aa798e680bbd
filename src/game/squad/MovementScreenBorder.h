#pragma once

#include "engine/scene/Component.h"
#include "game/squad/IMovementModify.h"

namespace game {

/// Keeps the squad on the visible ground while enabled (the finish fight turns it on): the
/// velocity is taken as the next step, and the step is held inside the box between the
/// visible ground's bottom-left and top-right corners. Height is left alone.
class MovementScreenBorder final : public engine::Component, public IMovementModify {
 public:
  void OverrideDirection(glm::vec3 startPos, glm::vec3& dir) override;
};

}  // namespace game
