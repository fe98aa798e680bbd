/*
 * Draws one skin tile and passes its taps on to whoever owns it. The owner calls InitView once to
 * attach its callback, then UpdateView for the badge and UpdateState for the marks, which can
 * change on their own.
 */
#include "game/ui/skins/SkinElement.h"

#include <stdexcept>
#include <utility>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/economy/skins/SkinData.h"
#include "game/ui/main/SelectionItem.h"

namespace game {

SE_CLASS(SkinElement, engine::Component);

void SkinElement::DeclareFields(engine::FieldList<SkinElement>& fields) {
  fields.Add("_icon", &SkinElement::_icon)
      .Add("_symbol", &SkinElement::_symbol)
      .Add("_selection", &SkinElement::_selection)
      .Add("_lock", &SkinElement::_lock)
      .Add("_worn", &SkinElement::_worn);
}

void SkinElement::Awake() {
  // Content's choice wins; otherwise the component on this object is used. In that case InitView
  // works only after Awake has run.
  if (!_selection) _selection = gameObject().GetComponent<SelectionItem>();
}

void SkinElement::InitView(std::function<void()> onSelected) {
  SelectionItem* selection = _selection.Get();
  if (!selection) throw std::logic_error(Describe() + ": a skin tile without a SelectionItem cannot be selected");
  selection->Selected().AddListener(*this, std::move(onSelected));
}

void SkinElement::UpdateView(const SkinData* skin) {
  if (engine::UiImage* icon = _icon.Get()) {
    icon->SetColor(skin ? skin->Icon().Background : engine::Color{0, 0, 0, 0});
  }
  if (engine::Text* symbol = _symbol.Get()) {
    // A null skin clears the symbol and makes the background fully transparent, so a reused tile
    // keeps nothing visible of its last skin. The symbol's colour is left alone, as there is no
    // text to show it.
    symbol->SetText(skin ? skin->Icon().Symbol : std::string());
    if (skin) symbol->SetColor(skin->Icon().Color);
  }
}

void SkinElement::UpdateState(bool open, bool worn) {
  if (engine::GameObject* lock = _lock.Get()) lock->SetActive(!open);
  if (engine::GameObject* mark = _worn.Get()) mark->SetActive(worn);
}

}  // namespace game
