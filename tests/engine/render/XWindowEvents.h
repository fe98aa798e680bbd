#pragma once

#include <string>

namespace test {

/// Plays the part of the player and the window manager on the X display in
/// $DISPLAY, towards the top-level window with this title. False when there
/// is no such display or window.
bool PressEscapeIn(const std::string& windowTitle);
/// What a window manager sends when its close button is clicked.
bool ClickCloseButtonOf(const std::string& windowTitle);

}  // namespace test
