#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

class SelectableShopItemUI;

/// One choice among selectable shop tiles: choosing one runs its item's selection and moves
/// the marker to it; the item whose selection holds at start is the chosen one then.
class ShopSelectionContext final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<ShopSelectionContext>& fields);

  void Select(SelectableShopItemUI& view);
  /// Null before any choice, and once the chosen tile is gone.
  SelectableShopItemUI* PreviewSelected() const { return _previewSelected.Get(); }

 protected:
  void Start() override;

 private:
  std::vector<engine::Handle<SelectableShopItemUI>> _context;
  engine::Handle<SelectableShopItemUI> _previewSelected;
};

}  // namespace game
