#pragma once

#include "game/ui/views/DirectionalFloatView.h"

namespace engine {
class UiImage;
}

namespace game {

/// Shows the fraction as an image's fill and hides itself (through its root) when full. Its
/// value-changed callbacks are not fired.
class ImageFillView : public DirectionalFloatView {
 public:
  static void DeclareFields(engine::FieldList<ImageFillView>& fields);

  void Clear() override;

 protected:
  void Awake() override;
  /// Makes the image a filled one.
  virtual void Prepare();
  void InternalSetValue(float value) override;
  /// Hides the view when `value` is 1.
  void OnValueChanged(float value) override;

  engine::Handle<engine::UiImage> FillingImage;
};

}  // namespace game
