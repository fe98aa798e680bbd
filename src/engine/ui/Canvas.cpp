#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiScene.h"

namespace engine {

SE_CLASS(Canvas, Component);

void Canvas::DeclareFields(FieldList<Canvas>& fields) {
  fields.Add("referenceResolution", &Canvas::_referenceResolution)
      .Add("scaleMode", &Canvas::_scaleMode)
      .Add("matchWidthOrHeight", &Canvas::_matchWidthOrHeight)
      .Add("sortOrder", &Canvas::_sortOrder);
}

float Canvas::ScaleFactorFor(glm::vec2 screenSize) const {
  // A degenerate reference would divide by zero; such a canvas shows pixels 1:1.
  if (_referenceResolution.x <= 0 || _referenceResolution.y <= 0) return 1.0f;
  const float byWidth = screenSize.x / _referenceResolution.x;
  const float byHeight = screenSize.y / _referenceResolution.y;
  switch (_scaleMode) {
    case CanvasScaleMode::Fit: return std::min(byWidth, byHeight);
    case CanvasScaleMode::Fill: return std::max(byWidth, byHeight);
    case CanvasScaleMode::MatchWidthOrHeight: {
      // Geometric, so that 2x wider and 2x taller balance out at 0.5.
      const float match = std::clamp(_matchWidthOrHeight, 0.0f, 1.0f);
      return std::exp2(std::log2(byWidth) * (1.0f - match) + std::log2(byHeight) * match);
    }
  }
  return 1.0f;
}

void Canvas::OnEnable() {
  // Pointer events come with the first canvas, so every UI is interactive.
  world()->Service<PointerEvents>();
  world()->Service<UiScene>().Add(*this);
}

void Canvas::OnDisable() { world()->Service<UiScene>().Remove(*this); }

}  // namespace engine
