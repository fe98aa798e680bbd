/*
 * Adds a turn of `_angle` degrees to the target's present rotation.
 */
#include "game/squad/input/RotateCommand.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/trigonometric.hpp>

#include "engine/scene/Transform.h"

namespace game {

void RotateCommand::Execute() {
  engine::GameObject* target = _target.Get();
  if (!target) return;
  engine::Transform& t = target->transform();
  // Multiplying from the left turns about the world's Y axis, even when the target is tilted.
  t.SetRotation(glm::angleAxis(glm::radians(_angle), glm::vec3(0, 1, 0)) * t.Rotation());
}

}  // namespace game
