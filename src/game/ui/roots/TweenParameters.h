#pragma once

#include "engine/content/Fields.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace game {

/// How a transform effect's tween runs.
struct TweenParameters {
  struct TweenExtensions {
    engine::TweenClock UpdateMode = engine::TweenClock::Scaled;
    engine::Ease Ease = engine::Ease::OutQuad;
    static void DeclareFields(engine::FieldList<TweenExtensions>& fields);
  };

  float Duration = 0.2f;
  TweenExtensions Extensions;

  /// Gives `tween` this update mode and easing.
  void ApplyTo(engine::Tween& tween) const;

  static void DeclareFields(engine::FieldList<TweenParameters>& fields);
};

}  // namespace game
