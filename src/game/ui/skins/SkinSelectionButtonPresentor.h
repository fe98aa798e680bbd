#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Text;
}

namespace game {

class PricePresentor;

/// The skins popup's button: the price of a skin still to be opened, else whether it is the
/// one worn.
class SkinSelectionButtonPresentor final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SkinSelectionButtonPresentor>& fields);

  void UpdateView(int skinIndex);

 private:
  engine::Handle<engine::Text> _text;
  engine::Handle<PricePresentor> _price;
  std::string _selectText = "SELECT";
  std::string _selectedText = "SELECTED";
};

}  // namespace game
