#include "game/ui/roots/CanvasGroupRoot.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/CanvasGroupFade.h"

namespace game {
namespace {

void Show(engine::CanvasGroup& group) {
  group.SetAlpha(1.0f);
  group.gameObject().SetActive(true);
}

}  // namespace

SE_CLASS(CanvasGroupRoot, RootProvider);

void CanvasGroupRoot::DeclareFields(engine::FieldList<CanvasGroupRoot>& fields) {
  fields.AddRequired("_canvasGroup", &CanvasGroupRoot::_canvasGroup)
      .Add("_animationDuration", &CanvasGroupRoot::_animationDuration);
}

bool CanvasGroupRoot::IsActive() const { return _canvasGroup->gameObject().ActiveSelf(); }

engine::GameObject* CanvasGroupRoot::Root() const { return &_canvasGroup->gameObject(); }

void CanvasGroupRoot::DisableInstantly() {
  _canvasGroup->world()->Service<engine::Tweens>().KillTweensOf(*_canvasGroup);
  _canvasGroup->gameObject().SetActive(false);
}

void CanvasGroupRoot::EnableInstantly() { Show(*_canvasGroup); }

// The completions hold the group, not this provider: the tween ends with the group, while the
// provider's owner may go first.
void CanvasGroupRoot::EnableInternal(Completion onComplete) {
  _canvasGroup->SetAlpha(0.0f);
  _canvasGroup->gameObject().SetActive(true);
  FadeCanvasGroup(*_canvasGroup, 1.0f, _animationDuration)
      .OnComplete([&group = *_canvasGroup, done = std::move(onComplete)] {
        Show(group);
        if (done) done();
      });
}

void CanvasGroupRoot::DisableInternal(Completion onComplete) {
  FadeCanvasGroup(*_canvasGroup, 0.0f, _animationDuration)
      .OnComplete([&group = *_canvasGroup, done = std::move(onComplete)] {
        group.gameObject().SetActive(false);
        if (done) done();
      });
}

void CanvasGroupRoot::Reset(engine::GameObject& parent) {
  // The group hidden is under the parent, never the parent itself, which would hide its owner.
  for (const auto& child : parent.Children()) {
    if (auto* group = child->GetComponentInChildren<engine::CanvasGroup>(true)) {
      _canvasGroup = group;
      return;
    }
  }
}

}  // namespace game
