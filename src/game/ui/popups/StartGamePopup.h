#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/Popup.h"

namespace game {

class MetaGameConfig;

/// The popup before every level: the level starts when the player taps it away (the game
/// screen raises StartGame as it closes). Its buttons for the meta game's popups show only
/// while those parts are switched on.
class StartGamePopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<StartGamePopup>& fields);

  /// The last start popup created, while it lives.
  static StartGamePopup* Instance() { return _instance.Get(); }

  /// "Click", then the game screen's settings popup.
  void OpenSettings();
  void OpenQuestsPopup();
  void OpenSkinPopup();
  void OpenStickyFactorPopup();

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  // A meta game popup over this one, on the game screen; taps on its background are ignored.
  static void OpenMetaPopup(const char* popupName);

  static inline engine::Handle<StartGamePopup> _instance;
  static inline engine::Handle<const MetaGameConfig> _metaGameConfig;

  engine::Handle<engine::GameObject> OpenQuestButton;
  engine::Handle<engine::GameObject> OpenStickyFactorButton;
  engine::Handle<engine::GameObject> OpenSkinButton;
};

}  // namespace game
