#pragma once

#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "game/ui/views/ImageFillView.h"

namespace game {

/// An image fill view that tweens the fill to each new value. The tweened value is taken as
/// given (neither clamped nor inverted); the view hides itself when a tween to 1 completes.
class TweenImageFillView final : public ImageFillView {
 public:
  static void DeclareFields(engine::FieldList<TweenImageFillView>& fields);

  /// Tweens over `_duration`.
  void SetValue(float value) override;
  void SetValue(float value, std::function<void()> onComplete);
  /// Stops the running fill tween and tweens to `value`; when it completes, the hide-when-full
  /// rule runs, then `onComplete`.
  void SetValue(float value, float duration, std::function<void()> onComplete);
  /// Stops the running fill tween and shows `value` at once.
  void SetValueInstantly(float value);

 protected:
  void OnDestroy() override;

 private:
  float _duration = 0.3f;
  engine::Ease _ease = engine::Ease::OutQuad;
  engine::Tween _fillingTween;
};

}  // namespace game
