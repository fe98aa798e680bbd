#pragma once

#include "game/ui/views/FloatView.h"

namespace engine {
class Text;
}

namespace game {

/// Shows the fraction as a number in the shortest form that reads back exactly ("0.5").
class FloatTextView final : public FloatView {
 public:
  static void DeclareFields(engine::FieldList<FloatTextView>& fields);

 protected:
  void InternalSetValue(float value) override;

 private:
  engine::Handle<engine::Text> _textComponent;
};

}  // namespace game
