/*
 * Shows one steering prompt and keeps the pause that goes with it balanced. _isStarted keeps start
 * and end from running twice, and _holdsPause records whether this popup raised Pause. The pause
 * comes only when the fade completes; a press or the closing of the popup then leads to
 * EndTutorial, which undoes it.
 */
#include "game/ui/popups/TutorialPopup.h"

#include "engine/content/ClassRegistry.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/ui/CanvasGroupFade.h"

namespace game {

SE_CLASS(TutorialPopup, Popup);

void TutorialPopup::ControlPrompt::DeclareFields(engine::FieldList<ControlPrompt>& fields) {
  fields.Add("type", &ControlPrompt::type).Add("panel", &ControlPrompt::panel);
}

void TutorialPopup::DeclareFields(engine::FieldList<TutorialPopup>& fields) {
  fields.Add("_controlPrompts", &TutorialPopup::_controlPrompts)
      .Add("_animationDuration", &TutorialPopup::_animationDuration)
      .Method("StartTutorial", &TutorialPopup::StartTutorial)
      .Method("EndTutorial", &TutorialPopup::EndTutorial);
}

void TutorialPopup::OnAwake() {
  // Every panel starts hidden, so StartTutorial has to activate only the one that matches.
  for (const ControlPrompt& prompt : _controlPrompts) {
    if (prompt.panel) prompt.panel->gameObject().SetActive(false);
  }
}

void TutorialPopup::OnStart() {
  StartTutorial();
  // A close that doesn't come from EndTutorial still ends the tutorial and releases its pause.
  // When EndTutorial itself closes, the cleared _isStarted makes this second call return.
  Callbacks().Closed.AddListener(*this, [this] { OnClosed(); });
}

void TutorialPopup::StartTutorial() {
  if (_isStarted) return;
  const ControlType type = ConfigHandler::Game().Control().type;
  for (const ControlPrompt& prompt : _controlPrompts) {
    if (prompt.type != type || !prompt.panel) continue;
    engine::CanvasGroup& panel = *prompt.panel;
    panel.SetAlpha(0.0f);
    panel.gameObject().SetActive(true);
    FadeCanvasGroup(panel, 1.0f, _animationDuration)
        .OnComplete([self = engine::Handle<TutorialPopup>(this)] {
          // The fade may complete after the popup is gone or after a tap has ended the tutorial.
          // Pausing then would leave a pause that nobody here undoes.
          if (!self || !self->_isStarted) return;
          // Set before the event, so a listener that ends the tutorial at once still gets the
          // pause undone.
          self->_holdsPause = true;
          EventManager::Invoke(MainEnumEvent::Pause);
        });
    // The first prompt with the right type and a panel wins; later duplicates stay hidden.
    break;
  }
  // Set even when no prompt matched: the popup then never pauses, but a press still closes it.
  _isStarted = true;
  _started.Invoke();
}

void TutorialPopup::Update() {
  if (_isStarted && world()->Service<engine::Input>().GetMouseButtonDown(0)) EndTutorial();
}

void TutorialPopup::EndTutorial() {
  if (!_isStarted) return;
  // Cleared before closing: the close runs OnClosed, at once when nothing animates it away.
  _isStarted = false;
  // Pause toggles: only the pause this prompt raised is undone, so a tap before the prompt
  // was shown leaves the game running.
  if (_holdsPause) EventManager::Invoke(MainEnumEvent::Pause);
  _holdsPause = false;
  Close();
  _ended.Invoke();
}

}  // namespace game
