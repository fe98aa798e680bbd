#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/audio/SoundFx.h"
#include "game/core/events/EventDisposal.h"
#include "game/ui/UiStage.h"
#include "game/ui/screens/GameScreen.h"
#include "support/TempDir.h"

namespace gametest {

// The shipped popups and sounds on a game screen, headless, with a save store of its own.
// `events` lists the flow's bus events the popups raised, by name, in order.
struct GamePopupStage : UiStage {
  GamePopupStage();

  // Opens a popup by name as the game opens it and runs the frame that creates it.
  game::Popup& Open(const std::string& name, bool skipBlackButton = false);
  // Clicks the named button inside the popup opened last.
  void Click(const std::string& button);
  // "Click" sounds started since the last call.
  int TakeClicks() { return TakeSounds("Click"); }
  // Sounds of the clip `name` started since the last call for any name.
  int TakeSounds(const std::string& name);
  // Live popups on the screen.
  std::size_t OpenPopups() const;

  test::TempDir saves;
  game::GameScreen* screen = nullptr;
  std::vector<std::string> events;
  engine::Handle<game::Popup> latest;
  game::EventDisposal disposal;

 private:
  std::vector<engine::Handle<game::SoundFx>> _soundsSeen;
};

}  // namespace gametest
