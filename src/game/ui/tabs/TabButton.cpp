/*
 * Reports clicks to its group and shows the state the group gives back. A click changes nothing
 * here by itself: the group decides and calls Select or Deselect, which repaint the background and
 * run the content callbacks. Init must come first, since clicks and colours both go through the
 * group.
 */
#include "game/ui/tabs/TabButton.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/ui/tabs/TabGroup.h"

namespace game {

SE_CLASS(TabButton, engine::Component);

void TabButton::DeclareFields(engine::FieldList<TabButton>& fields) {
  fields.Add("_onTabEnter", &TabButton::_onTabEnter)
      .Add("_onTabExit", &TabButton::_onTabExit)
      .Add("_onTabSelected", &TabButton::_onTabSelected)
      .Add("_onTabDeselected", &TabButton::_onTabDeselected)
      .Add("_background", &TabButton::_background);
}

void TabButton::OnPointerClick(const engine::PointerEventData& /*event*/) {
  if (TabGroup* group = _tabGroup.Get()) group->OnTabSelected(this);
}

void TabButton::OnPointerEnter(const engine::PointerEventData& /*event*/) { _onTabEnter.Invoke(); }

void TabButton::OnPointerExit(const engine::PointerEventData& /*event*/) {
  if (!_isSelected) _onTabExit.Invoke();
}

void TabButton::Init(TabGroup& group, int index) {
  // Set before Paint, which takes its colours from the group and does nothing without one.
  _tabGroup = &group;
  _index = index;
  Paint(false);
}

void TabButton::Select() {
  Paint(true);
  // Set before the callbacks run, so that a listener asking IsSelected gets the new state.
  _isSelected = true;
  _onTabSelected.Invoke();
}

void TabButton::Deselect() {
  Paint(false);
  _isSelected = false;
  _onTabDeselected.Invoke();
}

void TabButton::Paint(bool active) {
  if (!_background) _background = gameObject().GetComponent<engine::UiImage>();
  const TabGroup* group = _tabGroup.Get();
  if (engine::UiImage* background = _background.Get(); background && group) {
    background->SetColor(active ? group->TabActiveColor() : group->TabIdleColor());
  }
}

}  // namespace game
