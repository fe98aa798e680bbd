#pragma once

#include "engine/time/Routine.h"
#include "game/ui/popups/Popup.h"

namespace game {

/// The popup of a lost level: its button, or when authored so a few seconds of real time left
/// alone, restarts the level.
class LosePopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<LosePopup>& fields);

  /// Stops the exit timer, raises Restart and closes.
  void RestartLevel();

 protected:
  void OnStart() override;

 private:
  bool _needExitTime = false;
  float _exitTime = 2.0f;
  engine::RoutineHandle _exitTimer;
};

}  // namespace game
