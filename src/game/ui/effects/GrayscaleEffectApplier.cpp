/*
 * Gives a list of graphics one shared desaturation. Awake settles the list, and the enable and
 * disable hooks then change it through SetEffect.
 */
#include "game/ui/effects/GrayscaleEffectApplier.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"

namespace game {

SE_CLASS(GrayscaleEffectApplier, EffectBehavior);

void GrayscaleEffectApplier::DeclareFields(engine::FieldList<GrayscaleEffectApplier>& fields) {
  fields.Add("_effect", &GrayscaleEffectApplier::_effect).Add("_targets", &GrayscaleEffectApplier::_targets);
}

void GrayscaleEffectApplier::Awake() {
  if (!_targets.empty()) return;
  for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) _targets.emplace_back(graphic);
}

void GrayscaleEffectApplier::SetEffect(float amount) {
  _effect = amount;
  // Targets are held by handle, so one that no longer resolves is skipped and the rest still
  // change.
  for (const engine::Handle<engine::Graphic>& target : _targets) {
    if (engine::Graphic* graphic = target.Get()) graphic->SetDesaturation(amount);
  }
}

}  // namespace game
