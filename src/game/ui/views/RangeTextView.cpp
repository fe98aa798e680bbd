/*
 * Joins the two numbers into one text: 3 and 10 give "3/10" by default. RangeView::SetValues
 * writes this text before it fires its callbacks.
 */
#include "game/ui/views/RangeTextView.h"

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"

namespace game {

SE_CLASS(RangeTextView, RangeView);

void RangeTextView::DeclareFields(engine::FieldList<RangeTextView>& fields) {
  fields.AddRequired("_textComponent", &RangeTextView::_textComponent)
      .Add("_separator", &RangeTextView::_separator);
}

void RangeTextView::SetValuesInternal(int current, int limit) {
  _textComponent->SetText(fmt::format("{}{}{}", current, _separator, limit));
}

}  // namespace game
