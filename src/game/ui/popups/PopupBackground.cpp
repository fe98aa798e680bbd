/*
 * Fades the dimming layer through the canvas group on its object. Both OnOpen and OnClose fire
 * their callback list before touching the group. Without a group there is no fade: opening just
 * fires the callbacks, and closing destroys the object at once.
 */
#include "game/ui/popups/PopupBackground.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ui/CanvasGroupFade.h"

namespace game {

SE_CLASS(PopupBackground, engine::Component);

void PopupBackground::CallbackEvents::DeclareFields(engine::FieldList<CallbackEvents>& fields) {
  fields.Add("OnOpen", &CallbackEvents::OnOpen).Add("OnClose", &CallbackEvents::OnClose);
}

void PopupBackground::DeclareFields(engine::FieldList<PopupBackground>& fields) {
  fields.Add("Button", &PopupBackground::_button)
      .Add("Callbacks", &PopupBackground::_callbacks)
      .Add("_fadeDuration", &PopupBackground::_fadeDuration);
}

engine::CanvasGroup* PopupBackground::CanvasGroup() {
  // A failed search is not remembered, so each call looks again until a group is found.
  if (!_canvasGroup) _canvasGroup = gameObject().GetComponent<engine::CanvasGroup>();
  return _canvasGroup;
}

void PopupBackground::OnOpen() {
  _callbacks.OnOpen.Invoke();
  engine::CanvasGroup* group = CanvasGroup();
  if (!group) return;
  // Read before the alpha is cleared, as it is the fade's goal: a layer at 0.7 drops to 0 and
  // rises back to 0.7.
  const float shown = group->Alpha();
  group->SetAlpha(0.0f);
  FadeCanvasGroup(*group, shown, _fadeDuration);
}

void PopupBackground::OnClose() {
  _callbacks.OnClose.Invoke();
  engine::CanvasGroup* group = CanvasGroup();
  if (!group) {
    engine::Destroy(gameObject());
    return;
  }
  // A background on its way out must not take taps meant for the popup below.
  group->SetBlocksRaycasts(false);
  group->SetInteractable(false);
  // Destruction waits for the fade to complete; the handle covers an object that something else
  // destroyed in the meantime.
  FadeCanvasGroup(*group, 0.0f, _fadeDuration)
      .OnComplete([object = engine::Handle<engine::GameObject>(&gameObject())] {
        if (object) engine::Destroy(*object.Get());
      });
}

}  // namespace game
