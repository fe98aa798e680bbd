/*
 * Keeps a UI slider at the share of health left and makes it visible for a while after a health
 * change. Awake settles which Damageable to follow before OnEnable subscribes to it; each
 * notification then sets the slider, raises the group's alpha and queues the hide.
 */
#include "game/combat/feedback/CartHPBar.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/combat/Damageable.h"
#include "game/combat/feedback/ResolveDamageable.h"

namespace game {

SE_CLASS(CartHPBar, engine::Component);

void CartHPBar::DeclareFields(engine::FieldList<CartHPBar>& fields) {
  fields.Add("AttachedDamageable", &CartHPBar::AttachedDamageable)
      .AddRequired("CanvasGroup", &CartHPBar::CanvasGroup)
      .AddRequired("Slider", &CartHPBar::Slider)
      .Add("HideTime", &CartHPBar::HideTime);
}

void CartHPBar::Awake() {
  AttachedDamageable = ResolveDamageable(AttachedDamageable, *this);
  CanvasGroup->SetAlpha(0.0f);
}

void CartHPBar::OnEnable() {
  if (Damageable* damageable = AttachedDamageable.Get()) {
    _hpToken = damageable->OnHPChange().Add(this, &CartHPBar::OnHPChange);
  }
}

void CartHPBar::OnDisable() {
  if (Damageable* damageable = AttachedDamageable.Get()) damageable->OnHPChange().Remove(_hpToken);
}

void CartHPBar::OnHPChange(int hp) {
  // With no Damageable or no positive maximum the slider goes to 0 instead of dividing by zero; 30
  // of 120 gives 0.25.
  const int maxHp = AttachedDamageable ? AttachedDamageable->MAXHp() : 0;
  Slider->SetValue(maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(maxHp) : 0.0f);
  engine::CanvasGroup& group = *CanvasGroup;
  group.SetAlpha(1.0f);
  // A zero-length tween to alpha 0: the delay does the waiting, so the bar vanishes in one step
  // rather than fading.
  world()
      ->Service<engine::Tweens>()
      .To(
          group, [&group] { return group.Alpha(); }, [&group](float alpha) { group.SetAlpha(alpha); }, 0.0f, 0.0f)
      .SetDelay(HideTime);
}

}  // namespace game
