/*
 * Shows and hides a sub-root with animator clips and relies on a trigger provider to report when a
 * clip has ended. Enabling activates the object before its clip plays; disabling plays the clip
 * first and deactivates the object on completion. Both directions share one provider.
 */
#include "game/ui/roots/AnimatorRoot.h"

#include "engine/animation/Animator.h"
#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/ui/roots/TriggerProvider.h"

namespace game {

SE_CLASS(AnimatorRoot, RootProvider);

void AnimatorRoot::Keys::DeclareFields(engine::FieldList<Keys>& fields) {
  fields.Add("EnableKey", &Keys::EnableKey).Add("DisableKey", &Keys::DisableKey);
}

void AnimatorRoot::DeclareFields(engine::FieldList<AnimatorRoot>& fields) {
  // These are required because the methods below use the sub-root and the provider without
  // checking them.
  fields.AddRequired("_subRoot", &AnimatorRoot::_subRoot)
      .AddRequired("_animator", &AnimatorRoot::_animator)
      .AddRequired("_triggerProvider", &AnimatorRoot::_triggerProvider)
      .Add("_keys", &AnimatorRoot::_keys);
}

bool AnimatorRoot::IsActive() const { return _subRoot->ActiveInHierarchy(); }

void AnimatorRoot::DisableInstantly() { _subRoot->SetActive(false); }

// The callbacks hold the objects, not this provider, whose owner may be gone when they run.
void AnimatorRoot::EnableInternal(Completion onComplete) {
  // Activated before Init, which may run the start callback at once, so the clip starts on an
  // active object.
  _subRoot->SetActive(true);
  _triggerProvider->Init(
      [animator = _animator, key = _keys.EnableKey] {
        if (animator) animator->Play(key);
      },
      std::move(onComplete));
}

void AnimatorRoot::DisableInternal(Completion onComplete) {
  // With AnimationTriggerProvider, a new Init replaces a completion still waiting: enabling during
  // the closing clip drops the deactivation below along with its callback.
  _triggerProvider->Init(
      [animator = _animator, key = _keys.DisableKey] {
        if (animator) animator->Play(key);
      },
      [subRoot = _subRoot, done = std::move(onComplete)] {
        // Deactivated before the caller is told, so IsActive is already false inside its callback.
        if (subRoot) subRoot->SetActive(false);
        if (done) done();
      });
}

// The animator and its trigger usually sit on the parent, animating the sub-root below it.
void AnimatorRoot::Reset(engine::GameObject& parent) {
  _subRoot = FirstChild(parent);
  _animator = parent.GetComponentInChildren<engine::Animator>(true);
  _triggerProvider = parent.GetComponentInChildren<TriggerProvider>(true);
}

}  // namespace game
