/*
 * Shortens a velocity so that the position it leads to stays within the screen bound.
 */
#include "game/squad/MovementScreenBorder.h"

#include <glm/common.hpp>

#include "engine/content/ClassRegistry.h"
#include "game/cart/ScreenBound.h"

namespace game {

SE_CLASS(MovementScreenBorder, engine::Component);

void MovementScreenBorder::OverrideDirection(glm::vec3 startPos, glm::vec3& dir) {
  if (!Enabled()) return;
  const ScreenBound::Bound& bound = ScreenBound::GetBound();
  // With x at 4, a step of 3 and a right bound of 5, dir.x becomes 1; from x at 7 it becomes -2,
  // back to the edge.
  const glm::vec3 clamped = glm::clamp(startPos + dir, bound.LeftDownBound, bound.RightUpBound);
  dir.x = clamped.x - startPos.x;
  dir.z = clamped.z - startPos.z;
}

}  // namespace game
