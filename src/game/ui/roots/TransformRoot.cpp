/*
 * Sets the root object's own active flag, then starts the effect that belongs to that direction,
 * if there is one. Showing and hiding both go through Switch, which returns without waiting for
 * the tween.
 */
#include "game/ui/roots/TransformRoot.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace game {

SE_CLASS(TransformRoot, RootProvider);

void TransformRoot::DeclareFields(engine::FieldList<TransformRoot>& fields) {
  fields.AddRequired("_root", &TransformRoot::_root)
      .Add("_activationEffect", &TransformRoot::_activationEffect)
      .Add("_deactivationEffect", &TransformRoot::_deactivationEffect);
}

bool TransformRoot::IsActive() const { return _root->ActiveSelf(); }

// Runs without the IsActive check that Disable makes, so the effect is applied even to a root
// already off.
void TransformRoot::DisableInstantly() { Switch(false, _deactivationEffect.get()); }

void TransformRoot::EnableInternal(Completion onComplete) {
  Switch(true, _activationEffect.get());
  if (onComplete) onComplete();
}

void TransformRoot::DisableInternal(Completion onComplete) {
  Switch(false, _deactivationEffect.get());
  if (onComplete) onComplete();
}

void TransformRoot::Switch(bool active, TransformTweener* effect) {
  _root->SetActive(active);
  if (effect) effect->Apply(_root->transform());
}

void TransformRoot::Reset(engine::GameObject& parent) { _root = FirstChild(parent); }

}  // namespace game
