#pragma once

#include <string>

#include "game/ui/views/FloatView.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the fraction as a percentage, unrounded: 0.5 shows "50%".
class PercentageView final : public FloatView {
 public:
  static void DeclareFields(engine::FieldList<PercentageView>& fields);

 protected:
  void InternalSetValue(float value) override;

 private:
  engine::Handle<engine::Text> _textComponent;
  std::string _postfix = "%";
};

}  // namespace game
