/*
 * Zone condition that passes this object's own position to the shared ScreenBound's ground test
 * whenever Zone polls it.
 */
#include "game/cart/ScreenBoundChecker.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/Transform.h"
#include "game/cart/ScreenBound.h"

namespace game {

SE_CLASS(ScreenBoundChecker, Zone);

bool ScreenBoundChecker::IsContainTargetInZone() const {
  return ScreenBound::IsContainTopDown(transform().Position());
}

}  // namespace game
