/*
 * Animates the fill in place of setting it at once. The SetValue overloads end in the one with a
 * duration, which replaces the running tween. The inherited Clear empties the image and then comes
 * here through the virtual SetValue, so it ends a running tween too.
 */
#include "game/ui/views/TweenImageFillView.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiImage.h"

namespace game {

SE_CLASS(TweenImageFillView, ImageFillView);

void TweenImageFillView::DeclareFields(engine::FieldList<TweenImageFillView>& fields) {
  fields.Add("_duration", &TweenImageFillView::_duration).Add("_ease", &TweenImageFillView::_ease);
}

void TweenImageFillView::SetValue(float value) { SetValue(value, _duration, {}); }

void TweenImageFillView::SetValue(float value, std::function<void()> onComplete) {
  SetValue(value, _duration, std::move(onComplete));
}

void TweenImageFillView::SetValue(float value, float duration, std::function<void()> onComplete) {
  // Two tweens at once would both write the same image's fill.
  _fillingTween.Kill();
  engine::UiImage& image = *FillingImage;
  _fillingTween = world()->Service<engine::Tweens>().To(
      image, [&image] { return image.FillAmount(); }, [&image](float a) { image.SetFillAmount(a); },
      value, duration);
  // The hide rule gets the target value, not the image's fill.
  _fillingTween.SetEase(_ease).OnComplete([this, value, done = std::move(onComplete)] {
    OnValueChanged(value);
    if (done) done();
  });
}

// A tween left running would overwrite the value shown now.
void TweenImageFillView::SetValueInstantly(float value) {
  _fillingTween.Kill();
  FillingImage->SetFillAmount(value);
  OnValueChanged(value);
}

// The tween's completion callback captures this view, so it must not outlive it.
void TweenImageFillView::OnDestroy() { _fillingTween.Kill(); }

}  // namespace game
