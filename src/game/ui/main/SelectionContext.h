#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class SelectionItem;

/// One choice among the selection items below it: selecting one deselects the one before.
class SelectionContext final : public engine::Component {
 public:
  /// Fires Deselected of the item selected before (if any), then Selected of `item`.
  void Select(SelectionItem& item);
  /// Fires Deselected of `item` and forgets it, when it is the selected one.
  void Deselect(SelectionItem& item);
  /// Null before any selection, and once the selected item is gone.
  SelectionItem* PreviewSelected() const { return _previewSelected.Get(); }

 private:
  engine::Handle<SelectionItem> _previewSelected;
};

}  // namespace game
