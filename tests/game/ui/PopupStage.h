#pragma once

#include <string>
#include <vector>

#include "game/ui/UiStage.h"
#include "game/ui/screens/GameScreen.h"

namespace gametest {

// A game screen with a PopupsConfig listing:
//   "First"           a ProbePopup whose content (child "Content") fades in and out in 0.2 s
//   "Second"          a plain Popup without a root
//   "Animated"        a ProbePopup shown by an AnimatorRoot that completes after 0.5 s
//   "StartGamePopup", "LosePopup"  plain Popups without a root
//   then each of `extraPopups`, named after its popup class, without a root
// and a background whose button is its whole rectangle, and the save's configuration.
struct PopupStage : UiStage {
  explicit PopupStage(std::vector<std::string> extraPopups = {});

  game::GameScreen& screen;

 private:
  game::GameScreen& MakeScreen(const std::vector<std::string>& extraPopups);
};

}  // namespace gametest
