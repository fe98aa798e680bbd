#pragma once

#include "engine/content/Fields.h"
#include "game/cart/Zone.h"

namespace game {

/// Inside while this object lies strictly within a window of the box between the visible
/// ground's bottom-left and top-right corners: 0..1 on each axis is the whole box (x along
/// the screen's width, y along its height), so a narrower window leaves a dead margin along
/// the screen's edges.
class ScreenBoundCheckerWithDeadZone final : public Zone {
 public:
  static void DeclareFields(engine::FieldList<ScreenBoundCheckerWithDeadZone>& fields);

  bool IsContainTargetInZone() const override;

 private:
  float MinX = 0;
  float MaxX = 1;
  float MinY = 0;
  float MaxY = 1;
};

}  // namespace game
