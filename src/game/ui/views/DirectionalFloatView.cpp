/*
 * Flips the value before the base clamps it: inverted, 0.25 shows 0.75, while 1.2 becomes -0.2 and
 * shows 0. ChangeDirection takes effect at the next SetValue.
 */
#include "game/ui/views/DirectionalFloatView.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(DirectionalFloatView, FloatView);

void DirectionalFloatView::DeclareFields(engine::FieldList<DirectionalFloatView>& fields) {
  fields.Add("_invertDirection", &DirectionalFloatView::_invertDirection)
      .Method("ChangeDirection", &DirectionalFloatView::ChangeDirection);
}

float DirectionalFloatView::NormalizeValue(float value) {
  return FloatView::NormalizeValue(_invertDirection ? 1.0f - value : value);
}

}  // namespace game
