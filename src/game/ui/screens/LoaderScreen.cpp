/*
 * Points the shared instance at the screen that woke last.
 */
#include "game/ui/screens/LoaderScreen.h"

namespace game {

SE_CLASS(LoaderScreen, BaseScreen);

void LoaderScreen::Awake() { _instance = this; }

}  // namespace game
