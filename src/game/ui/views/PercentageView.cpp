/*
 * Writes the clamped fraction times 100, followed by the postfix: 0.25 gives "25%". Nothing is
 * rounded, so a fraction such as 1/3 shows its decimals.
 */
#include "game/ui/views/PercentageView.h"

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"

namespace game {

SE_CLASS(PercentageView, FloatView);

void PercentageView::DeclareFields(engine::FieldList<PercentageView>& fields) {
  fields.AddRequired("_textComponent", &PercentageView::_textComponent)
      .Add("_postfix", &PercentageView::_postfix);
}

void PercentageView::InternalSetValue(float value) {
  _textComponent->SetText(fmt::format("{}{}", value * 100.0f, _postfix));
}

}  // namespace game
