#pragma once

#include "game/ui/views/DirectionalFloatView.h"

namespace engine {
class Slider;
}

namespace game {

/// Shows the fraction as a slider's value.
class SliderView final : public DirectionalFloatView {
 public:
  static void DeclareFields(engine::FieldList<SliderView>& fields);

 protected:
  void InternalSetValue(float value) override;

 private:
  engine::Handle<engine::Slider> _slider;
};

}  // namespace game
