/*
 * Keeps at most one tab active and shows the panel that shares its index. Clicks, stepping and the
 * initial choice all go through OnTabSelected, which updates the buttons and panels together.
 * _activeTab is empty while nothing is open, but _lastSelectedTab survives that, so a group that
 * must have a tab can return to it.
 */
#include "game/ui/tabs/TabGroup.h"

#include <utility>

#include "engine/content/ClassRegistry.h"
#include "game/ui/tabs/TabButton.h"
#include "game/ui/tabs/TabGroupElement.h"

namespace game {

SE_CLASS(TabGroup, engine::Component);

void TabGroup::DeclareFields(engine::FieldList<TabGroup>& fields) {
  fields.Add("_tabButtons", &TabGroup::_tabButtons)
      .Add("_elements", &TabGroup::_elements)
      .Add("_tabIdleColor", &TabGroup::_tabIdleColor)
      .Add("_tabActiveColor", &TabGroup::_tabActiveColor)
      .Add("_isCanBeInactive", &TabGroup::_isCanBeInactive)
      .Method("ShowNextTab", &TabGroup::ShowNextTab)
      .Method("ShowPreviousTab", &TabGroup::ShowPreviousTab);
}

void TabGroup::Awake() { InitButtons(); }

void TabGroup::OnEnable() {
  // A tab may have been cleared by OnPanelClosed; enabling the group again brings back the last
  // one, or the first if none was ever selected.
  if (_isCanBeInactive || _activeTab) return;
  if (_lastSelectedTab) {
    OnTabSelected(_lastSelectedTab.Get());
  } else {
    ShowNextTab();
  }
}

void TabGroup::Start() {
  if (!_isCanBeInactive && !_tabButtons.empty()) OnTabSelected(_tabButtons.front().Get());
}

void TabGroup::OnTabSelected(TabButton* button) {
  if (TabButton* active = _activeTab.Get()) active->Deselect();
  if (!button) return;
  if (button == _activeTab.Get() && _isCanBeInactive) {
    // Cleared before Hide, so an OnPanelClosed call made while hiding finds no active tab and
    // returns.
    _activeTab = nullptr;
    button->Deselect();
    if (TabGroupElement* element = ElementOf(*button)) element->Hide();
  } else {
    _activeTab = button;
    button->Select();
    _lastSelectedTab = button;
    TabGroupElement* shown = ElementOf(*button);
    if (shown) shown->Show();
    for (const auto& element : _elements) {
      if (element && element.Get() != shown) element->Hide();
    }
  }
  for (const auto& other : _tabButtons) {
    if (other && other != _activeTab) other->Deselect();
  }
}

void TabGroup::ShowNextTab() { SelectNeighbour(1); }
void TabGroup::ShowPreviousTab() { SelectNeighbour(-1); }

void TabGroup::SelectNeighbour(int step) {
  const int count = static_cast<int>(_tabButtons.size());
  if (count == 0) return;
  const TabButton* active = _activeTab.Get();
  // With none active, the next is the first and the previous the last.
  const int from = active ? active->Index() : (step > 0 ? -1 : 0);
  // With 3 tabs, stepping on from index 2 gives 3, which wraps to 0; stepping back from 0 gives
  // -1, which wraps to 2.
  OnTabSelected(_tabButtons[static_cast<std::size_t>(((from + step) % count + count) % count)].Get());
}

void TabGroup::Init(std::vector<engine::Handle<TabButton>> buttons, std::vector<engine::Handle<TabGroupElement>> panels) {
  _tabButtons = std::move(buttons);
  _elements = std::move(panels);
  InitButtons();
}

void TabGroup::OnPanelClosed(const TabGroupElement& panel) {
  TabButton* active = _activeTab.Get();
  // Ignores a panel that is not the active tab's, such as one hidden because another tab took
  // over.
  if (!active || ElementOf(*active) != &panel) return;
  active->Deselect();
  _activeTab = nullptr;
}

void TabGroup::InitButtons() {
  for (std::size_t i = 0; i < _tabButtons.size(); ++i) {
    if (TabButton* button = _tabButtons[i].Get()) button->Init(*this, static_cast<int>(i));
  }
}

TabGroupElement* TabGroup::ElementOf(const TabButton& button) const {
  const auto index = static_cast<std::size_t>(button.Index());
  // There may be fewer panels than tabs; a tab past the end simply has none. InitButtons must have
  // run, as an index still at its default of 0 would match the first panel.
  return index < _elements.size() ? _elements[index].Get() : nullptr;
}

}  // namespace game
