#pragma once

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class CanvasGroup;
}  // namespace engine

namespace game {

/// The full-screen dimming layer behind one open popup. It fades in when opened and, when
/// closed, stops taking taps, fades out and removes itself. Fades run on real time, like the
/// popups' roots.
class PopupBackground final : public engine::Component {
 public:
  struct CallbackEvents {
    engine::CallbackList OnOpen;
    engine::CallbackList OnClose;
    static void DeclareFields(engine::FieldList<CallbackEvents>& fields);
  };

  static void DeclareFields(engine::FieldList<PopupBackground>& fields);

  /// Fires Callbacks.OnOpen and fades in.
  void OnOpen();
  /// Fires Callbacks.OnClose, fades out and destroys its object.
  void OnClose();

  /// The tap target behind the popup.
  engine::Button* Button() const { return _button.Get(); }
  CallbackEvents& Callbacks() { return _callbacks; }
  /// The group on this object, found on first use; null when there is none.
  engine::CanvasGroup* CanvasGroup();

 private:
  engine::Handle<engine::Button> _button;
  float _fadeDuration = 0.2f;
  CallbackEvents _callbacks;
  engine::CanvasGroup* _canvasGroup = nullptr;
};

}  // namespace game
