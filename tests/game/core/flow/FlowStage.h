#pragma once

#include <string>
#include <vector>

#include "game/core/events/EventDisposal.h"
#include "game/levels/LevelStage.h"

namespace gametest {

// The game flow's scene: GameLogic with its GameStateHandler, the player, the level
// manager with a template generator over the main levels M0 and M1, and a game screen whose
// popups are plain ones. The state handler raises the event assets Events/Started and
// Events/Ended, which the probe on "Listeners" hears as Ping and Count(0). AfterWin is 3 s, AfterLose 2 s. Every event of the flow is noted in
// `events`, in order.
struct FlowStage : LevelStage {
  std::vector<std::string> events;
  game::EventDisposal subscriptions;

  FlowStage();

  // Loads the scene and runs its first frame, in which GameLogic raises Restart.
  void Start();
  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  int OpenPopups();
};

}  // namespace gametest
