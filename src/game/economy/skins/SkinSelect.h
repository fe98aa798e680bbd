#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/economy/ISelected.h"

namespace game {

class SkinData;

/// A shop item's selection that wears its skin: selecting it selects the skin's slot.
class SkinSelect final : public ISelected {
 public:
  static void DeclareFields(engine::FieldList<SkinSelect>& fields);

  void Select() override;
  /// Another selection replaces this one; there is nothing to undo.
  void Deselect() override {}
  bool IsSelected() const override;

  engine::Handle<SkinData> Skin;
};

}  // namespace game
