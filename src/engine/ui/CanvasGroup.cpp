/*
 * Exposes the group's settings as named fields and limits an alpha set from code, so
 * SetAlpha(1.5f) stores 1.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(CanvasGroup, Component);

void CanvasGroup::DeclareFields(FieldList<CanvasGroup>& fields) {
  fields.Add("alpha", &CanvasGroup::_alpha)
      .Add("interactable", &CanvasGroup::_interactable)
      .Add("blocksRaycasts", &CanvasGroup::_blocksRaycasts);
}

void CanvasGroup::SetAlpha(float alpha) { _alpha = std::clamp(alpha, 0.0f, 1.0f); }

}  // namespace engine
