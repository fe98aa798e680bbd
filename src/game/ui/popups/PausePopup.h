#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Text;
}

namespace game {

/// The popup the game flow opens when the game pauses. However it goes (its buttons or a tap
/// on its background), the game is running again once it is closed.
class PausePopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<PausePopup>& fields);

  /// "Click", raises Pause (which unpauses) and closes.
  void Resume();
  /// "Click", raises Restart and closes.
  void Home();

 protected:
  void OnAwake() override;
  void OnStart() override;

 private:
  // The coins shown; a presenter writes it, not the popup.
  engine::Handle<engine::Text> _coinsCountText;
  bool _resumed = false;
};

}  // namespace game
