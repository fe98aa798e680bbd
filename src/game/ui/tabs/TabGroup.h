#pragma once

#include <vector>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class TabButton;
class TabGroupElement;

/// Tabs over panels: selecting tab i shows panel i and hides the others. A group that may be
/// inactive closes the active tab's panel when that tab is selected again, leaving no tab
/// selected; one that may not always has a tab selected.
class TabGroup final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<TabGroup>& fields);

  void OnTabSelected(TabButton* button);
  /// The tab after the active one (the first when none is), wrapping round.
  void ShowNextTab();
  /// The tab before the active one, wrapping round.
  void ShowPreviousTab();
  void Init(std::vector<engine::Handle<TabButton>> buttons, std::vector<engine::Handle<TabGroupElement>> panels);
  /// A panel closed by itself: its tab is no longer the active one.
  void OnPanelClosed(const TabGroupElement& panel);

  engine::Color TabIdleColor() const { return _tabIdleColor; }
  engine::Color TabActiveColor() const { return _tabActiveColor; }
  TabButton* ActiveTab() const { return _activeTab.Get(); }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Start() override;

 private:
  void InitButtons();
  TabGroupElement* ElementOf(const TabButton& button) const;
  // The button `step` places from the active one (from before the first when none is).
  void SelectNeighbour(int step);

  std::vector<engine::Handle<TabButton>> _tabButtons;
  std::vector<engine::Handle<TabGroupElement>> _elements;
  engine::Color _tabIdleColor{1, 1, 1, 1};
  engine::Color _tabActiveColor{1, 0, 0, 1};
  bool _isCanBeInactive = false;
  engine::Handle<TabButton> _activeTab;
  engine::Handle<TabButton> _lastSelectedTab;
};

}  // namespace game
