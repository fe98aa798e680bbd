#include "engine/ui/Graphic.h"

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(Graphic, Component);

void Graphic::DeclareFields(FieldList<Graphic>& fields) {
  fields.Add("color", &Graphic::_color).Add("raycastTarget", &Graphic::_raycastTarget);
}

Color Graphic::DrawColor() const {
  return {_color.r * _tint.r, _color.g * _tint.g, _color.b * _tint.b, _color.a * _tint.a};
}

}  // namespace engine
