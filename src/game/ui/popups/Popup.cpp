/*
 * Drives a dialog from its first frame to its destruction. Start shows the root, and Opened fires
 * once that is done. Closing pops the screen first, then hides the root, and ends in CloseNow,
 * which fires Closed and destroys the object.
 */
#include "game/ui/popups/Popup.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/ui/screens/BaseScreen.h"
#include "game/ui/screens/GameScreen.h"

namespace game {

SE_CLASS(Popup, engine::Component);

void Popup::StateEvents::DeclareFields(engine::FieldList<StateEvents>& fields) {
  fields.Add("Opened", &StateEvents::Opened).Add("Closed", &StateEvents::Closed);
}

void Popup::DeclareFields(engine::FieldList<Popup>& fields) {
  fields.Add("_root", &Popup::_root)
      .Add("Callbacks", &Popup::_callbacks)
      .Add("_isTempOpen", &Popup::_isTempOpen)
      .Method("Close", &Popup::Close)
      .Method("CloseMute", &Popup::CloseMute)
      .Method("FastClose", &Popup::FastClose);
}

void Popup::Awake() { OnAwake(); }

void Popup::Start() {
  if (_root) {
    // The root may outlive the popup (it need not sit inside it).
    _root->Enable([self = engine::Handle<Popup>(this)] {
      if (self) self->OnOpen();
    });
    OnStart();
  } else {
    // With no root there is no animation to wait for, so Opened fires before OnStart runs.
    OnOpen();
    OnStart();
    spdlog::error("QUARNE ROOT IS NULL");
  }
}

void Popup::OnOpen() { _callbacks.Opened.Invoke(); }

void Popup::OnClose() { _callbacks.Closed.Invoke(); }

BaseScreen* Popup::ParentScreen() const { return _parentScreen.Get(); }

void Popup::SetParentScreen(BaseScreen* screen) { _parentScreen = screen; }

BaseScreen* Popup::Screen() const {
  if (BaseScreen* screen = ParentScreen()) return screen;
  // Also reached when the opener is gone, because its handle then gives null.
  return GameScreen::Instance();
}

void Popup::Close() {
  if (_isClosed) return;
  // Set before CloseMute, so a Closed listener that calls Close again returns at once instead of
  // popping the screen twice.
  _isClosed = true;
  CloseMute();
  SoundPlayer::PlaySoundFx("Click");
}

void Popup::CloseMute() {
  if (BaseScreen* screen = Screen()) screen->ClosePopup();
  if (_root) {
    // The popup may be destroyed before the hide ends; the handle then tests false and CloseNow is
    // skipped.
    _root->Disable([self = engine::Handle<Popup>(this)] {
      if (self) self->CloseNow();
    });
  } else {
    CloseNow();
  }
}

void Popup::FastClose() {
  if (BaseScreen* screen = Screen()) screen->FastClose();
  if (_root) _root->DisableInstantly();
  CloseNow();
}

void Popup::CloseNow() {
  // Closed fires before the destroy request, so listeners can still use the popup.
  OnClose();
  engine::Destroy(gameObject());
}

}  // namespace game
