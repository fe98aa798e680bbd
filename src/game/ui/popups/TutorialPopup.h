#pragma once

#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/core/config/ControlType.h"
#include "game/core/events/Notification.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Shows how to steer, for the game's control scheme, and holds the game paused until the
/// player touches the screen.
class TutorialPopup final : public Popup {
 public:
  struct ControlPrompt {
    ControlType type = ControlType::Taps;
    engine::Handle<engine::CanvasGroup> panel;
    static void DeclareFields(engine::FieldList<ControlPrompt>& fields);
  };

  static void DeclareFields(engine::FieldList<TutorialPopup>& fields);

  /// Fades in the prompt of the configured control scheme and pauses once it is shown. Does
  /// nothing while started.
  void StartTutorial();
  /// Undoes its pause and closes. Does nothing unless started.
  void EndTutorial();
  void OnOpened() { StartTutorial(); }
  void OnClosed() { EndTutorial(); }

  bool IsStarted() const { return _isStarted; }
  const Notification<>& Started() const { return _started; }
  const Notification<>& Ended() const { return _ended; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void Update() override;

 private:
  std::vector<ControlPrompt> _controlPrompts;
  float _animationDuration = 0.2f;
  bool _isStarted = false;
  bool _holdsPause = false;
  Notification<> _started;
  Notification<> _ended;
};

}  // namespace game
