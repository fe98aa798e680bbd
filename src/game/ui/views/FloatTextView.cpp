/*
 * Writes the fraction into a text component. FloatView::SetValue clamps before it calls
 * InternalSetValue, so 1.5 is written as "1".
 */
#include "game/ui/views/FloatTextView.h"

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"

namespace game {

SE_CLASS(FloatTextView, FloatView);

void FloatTextView::DeclareFields(engine::FieldList<FloatTextView>& fields) {
  fields.AddRequired("_textComponent", &FloatTextView::_textComponent);
}

void FloatTextView::InternalSetValue(float value) {
  _textComponent->SetText(fmt::format("{}", value));
}

}  // namespace game
