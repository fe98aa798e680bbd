#pragma once

#include <string>

#include "game/ui/popups/Popup.h"

namespace game {

/// The terms-of-use consent shown at first launch: the player reads the terms in the browser,
/// accepts (remembered, so the next launch skips it) or leaves the game.
class LicensePopup final : public Popup {
 public:
  /// Set once the player has accepted, to 1.
  static constexpr const char* AcceptKey = "LicenseAccept";

  static void DeclareFields(engine::FieldList<LicensePopup>& fields);

  /// "Click", then opens URL in the browser (only a web address is opened).
  void OpenURL();
  /// "Click", remembers the consent and closes.
  void Accept();
  /// Quits the game.
  void Exit();

 private:
  std::string URL;
};

}  // namespace game
