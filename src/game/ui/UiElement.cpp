/*
 * Shows and hides an element through its canvas group, which Awake and SetActive both reach
 * through Group(), so whichever runs first fills the handle.
 */
#include "game/ui/UiElement.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace game {

SE_CLASS(UiElement, engine::Component);

void UiElement::DeclareFields(engine::FieldList<UiElement>& fields) {
  fields.Add("_canvasGroup", &UiElement::_canvasGroup);
}

void UiElement::Awake() { Group(); }

engine::CanvasGroup& UiElement::Group() {
  if (!_canvasGroup) {
    engine::CanvasGroup* own = gameObject().GetComponent<engine::CanvasGroup>();
    // The group found or added is kept in the handle, so later calls skip the lookup and no second
    // group is added.
    _canvasGroup = own ? own : &gameObject().AddComponent<engine::CanvasGroup>();
  }
  return *_canvasGroup.Get();
}

void UiElement::SetActive(bool active) {
  engine::CanvasGroup& group = Group();
  group.SetAlpha(active ? 1.0f : 0.0f);
  group.SetInteractable(active);
  group.SetBlocksRaycasts(active);
}

}  // namespace game
