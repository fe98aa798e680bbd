/*
 * Resolves the game screen through Required when fired, naming this action and the dependency,
 * then has the screen open the popup.
 */
#include "game/ui/screens/OpenSettingsAction.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/actions/Required.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/screens/GameScreen.h"

namespace game {

SE_CLASS(OpenSettingsAction, ActionBase);

void OpenSettingsAction::Fire() {
  Required(GameScreen::Instance(), *this, "GameScreen.Instance").OpenPopup<Popup>("SettingsPopup");
}

}  // namespace game
