#pragma once

#include "engine/core/Object.h"
#include "game/core/events/EventDisposal.h"
#include "game/ui/popups/Popup.h"

namespace game {

class BoolAction;

/// Switches sound effects and vibration, and steps through the visual variants. Each toggle shows the switch's state as it is stored,
/// and follows it whenever it changes, from here or elsewhere.
class SettingsPopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<SettingsPopup>& fields);

  /// Turns sound effects the other way round from what the toggle shows, then "Click".
  void ToggleSound();
  /// Turns vibration the other way round from what the toggle shows, then "Click".
  void ToggleVibration();
  /// The next visual variant of the cycle; it lasts until the next level picks its own.
  void NextVisual();

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  void ShowSound(bool on);
  void ShowVibration(bool on);

  engine::Handle<BoolAction> _soundToggle;
  engine::Handle<BoolAction> _vibrationToggle;
  EventDisposal _disposal;
};

}  // namespace game
