#pragma once

#include <memory>

#include "engine/content/CallbackList.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"
#include "game/ui/roots/RootProvider.h"

namespace game {

class BaseScreen;

/// A dialog: the root component of a template listed in PopupsConfig, copied under a screen
/// when opened (BaseScreen::OpenPopup) and destroyed when its close completes. Its content is
/// shown and hidden through its root provider; a popup without one opens and closes at once.
///
/// Subclasses hook in through OnAwake (on creation) and OnStart (first frame, once the show
/// animation has begun).
class Popup : public engine::Component {
 public:
  struct StateEvents {
    engine::CallbackList Opened;
    engine::CallbackList Closed;
    static void DeclareFields(engine::FieldList<StateEvents>& fields);
  };

  static void DeclareFields(engine::FieldList<Popup>& fields);

  /// Closes once (later calls do nothing) and plays "Click".
  void Close();
  /// Pops the screen's stacks, hides the root and, once it is hidden, fires Closed and
  /// destroys the popup. Not guarded: each call pops the stacks again.
  void CloseMute();
  /// As CloseMute, but the screen drops the background at once, the root hides instantly and
  /// the popup goes at once.
  void FastClose();

  /// Fires Opened.
  void OnOpen();
  /// Fires Closed.
  void OnClose();

  StateEvents& Callbacks() { return _callbacks; }
  /// The screen that opened it; empty for a popup placed in a scene.
  BaseScreen* ParentScreen() const;
  void SetParentScreen(BaseScreen* screen);
  /// Close has run: the popup is on its way out.
  bool IsClosed() const { return _isClosed; }

 protected:
  void Awake() final;
  void Start() final;
  virtual void OnAwake() {}
  virtual void OnStart() {}

 private:
  // The screen to pop: the opener, else the game screen.
  BaseScreen* Screen() const;
  void CloseNow();

  std::unique_ptr<RootProvider> _root;
  StateEvents _callbacks;
  engine::Handle<BaseScreen> _parentScreen;
  bool _isClosed = false;
  // Authored for popups opened for a while only; nothing reads it yet.
  bool _isTempOpen = false;
};

}  // namespace game
