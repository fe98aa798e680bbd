#pragma once

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
class UiImage;
}

namespace game {

class TabGroup;

/// One tab of a TabGroup: a click selects it through its group; its background takes the
/// group's active or idle colour.
class TabButton final : public engine::Component,
                        public engine::PointerClickHandler,
                        public engine::PointerEnterHandler,
                        public engine::PointerExitHandler {
 public:
  static void DeclareFields(engine::FieldList<TabButton>& fields);

  void OnPointerClick(const engine::PointerEventData& event) override;
  void OnPointerEnter(const engine::PointerEventData& event) override;
  /// Fires the exit callbacks unless the tab is selected.
  void OnPointerExit(const engine::PointerEventData& event) override;

  /// Joins `group` as its tab `index`, idle.
  void Init(TabGroup& group, int index);
  void Select();
  void Deselect();

  int Index() const { return _index; }
  bool IsSelected() const { return _isSelected; }

 private:
  void Paint(bool active);

  engine::CallbackList _onTabEnter;
  engine::CallbackList _onTabExit;
  engine::CallbackList _onTabSelected;
  engine::CallbackList _onTabDeselected;
  int _index = 0;
  // The image on this object unless content names another.
  engine::Handle<engine::UiImage> _background;
  bool _isSelected = false;
  engine::Handle<TabGroup> _tabGroup;
};

}  // namespace game
