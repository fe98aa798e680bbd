#pragma once

#include <functional>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Text;
class UiImage;
}  // namespace engine

namespace game {

class SelectionItem;
class SkinData;

/// One skin's tile: its badge, and marks for a skin still to be opened and for the one worn.
class SkinElement final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SkinElement>& fields);

  /// `onSelected` runs whenever the tile is selected (tapped); needs the tile's SelectionItem.
  void InitView(std::function<void()> onSelected);
  /// Shows the skin's badge; a null skin shows an empty tile.
  void UpdateView(const SkinData* skin);
  /// The lock while the skin is not open, the tick while it is worn.
  void UpdateState(bool open, bool worn);
  SelectionItem* Selection() const { return _selection.Get(); }

 protected:
  void Awake() override;

 private:
  engine::Handle<engine::UiImage> _icon;
  engine::Handle<engine::Text> _symbol;
  engine::Handle<SelectionItem> _selection;
  engine::Handle<engine::GameObject> _lock;
  engine::Handle<engine::GameObject> _worn;
};

}  // namespace game
