#pragma once

#include "game/ui/views/FloatView.h"

namespace game {

/// A float view that can run the other way: inverted, it shows 1 - value.
class DirectionalFloatView : public FloatView {
 public:
  static void DeclareFields(engine::FieldList<DirectionalFloatView>& fields);

  void ChangeDirection() { _invertDirection = !_invertDirection; }

 protected:
  /// The clamp of 1 - value when inverted, else of the value.
  float NormalizeValue(float value) override;

 private:
  bool _invertDirection = false;
};

}  // namespace game
