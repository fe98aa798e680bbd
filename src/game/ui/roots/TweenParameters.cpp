/*
 * Declares the tween settings as content fields and applies them to a tween.
 */
#include "game/ui/roots/TweenParameters.h"

namespace game {

void TweenParameters::TweenExtensions::DeclareFields(engine::FieldList<TweenExtensions>& fields) {
  fields.Add("UpdateMode", &TweenExtensions::UpdateMode).Add("Ease", &TweenExtensions::Ease);
}

void TweenParameters::DeclareFields(engine::FieldList<TweenParameters>& fields) {
  fields.Add("Duration", &TweenParameters::Duration)
      .Add("Extensions", &TweenParameters::Extensions);
}

// Duration is not applied here: the effects pass it when they create the tween, before calling
// this.
void TweenParameters::ApplyTo(engine::Tween& tween) const {
  tween.SetClock(Extensions.UpdateMode).SetEase(Extensions.Ease);
}

}  // namespace game
