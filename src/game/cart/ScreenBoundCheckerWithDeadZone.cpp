/*
 * Zone condition that rescales this object's ground position to fractions of the shared screen
 * bound and compares them with authored limits.
 */
#include "game/cart/ScreenBoundCheckerWithDeadZone.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "game/cart/ScreenBound.h"

namespace game {

SE_CLASS(ScreenBoundCheckerWithDeadZone, Zone);

void ScreenBoundCheckerWithDeadZone::DeclareFields(engine::FieldList<ScreenBoundCheckerWithDeadZone>& fields) {
  fields.Add("MinX", &ScreenBoundCheckerWithDeadZone::MinX)
      .Add("MaxX", &ScreenBoundCheckerWithDeadZone::MaxX)
      .Add("MinY", &ScreenBoundCheckerWithDeadZone::MinY)
      .Add("MaxY", &ScreenBoundCheckerWithDeadZone::MaxY);
}

bool ScreenBoundCheckerWithDeadZone::IsContainTargetInZone() const {
  const ScreenBound::Bound& b = ScreenBound::GetBound();
  const glm::vec3 p = transform().Position();
  // With corners at x = -5 and 15, an object at x = 10 gives 0.75.
  const float u = (p.x - b.LeftDownBound.x) / (b.RightUpBound.x - b.LeftDownBound.x);
  // The far corner is the one at ScreenBound's offset height, so 1 lies below the screen's real
  // top when that offset is under 1.
  const float w = (p.z - b.LeftDownBound.z) / (b.RightUpBound.z - b.LeftDownBound.z);
  return MinX < u && u < MaxX && MinY < w && w < MaxY;
}

}  // namespace game
