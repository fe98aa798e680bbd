/*
 * Computes the colour a graphic is drawn with and declares its colour and raycast flag as fields;
 * tint and desaturation are not declared.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(Graphic, Component);

void Graphic::DeclareFields(FieldList<Graphic>& fields) {
  fields.Add("color", &Graphic::_color).Add("raycastTarget", &Graphic::_raycastTarget);
}

void Graphic::SetDesaturation(float amount) { _desaturation = std::clamp(amount, 0.0f, 1.0f); }

Color Graphic::DrawColor() const {
  const Color tinted{_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
  // Rec. 709 luma of the linear colour.
  const float grey = 0.2126f * tinted.r + 0.7152f * tinted.g + 0.0722f * tinted.b;
  // Pure red has grey 0.2126; at desaturation 0.5 it becomes 0.6063, 0.1063, 0.1063, with alpha
  // unchanged.
  const auto pull = [&](float channel) { return channel + (grey - channel) * _desaturation; };
  return {pull(tinted.r), pull(tinted.g), pull(tinted.b), tinted.a};
}

}  // namespace engine
