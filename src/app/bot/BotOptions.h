#pragma once

#include <chrono>
#include <optional>
#include <string>

namespace app {

/// How a run of levels is played.
struct BotOptions {
  /// Levels to play, each attempt counting as one (a lost level is tried again).
  int levels = 1;
  /// False: the finger only starts levels and answers the end popups, the squad stands still.
  bool steer = true;
  /// Seconds of game time a level may last; then it is lost, as if its clock ran out.
  double timeLimit = 180.0;
  /// From 1: the run starts at this position of the level sequence, as if the levels before it
  /// had been won; 0 goes on from where the save stands. Rewrites the save's progress.
  int startLevel = 0;
  /// Coins the save holds before the first start popup, for the bot's shopping to spend.
  std::optional<int> upgradeBudget = std::nullopt;
  /// Where the game's wall clock starts; it then moves with the simulated time. Empty: the machine's clock.
  std::optional<std::chrono::system_clock::time_point> clockStart = std::nullopt;
  /// The scene the run starts in: empty for the boot scene, which asks for the consent on a
  /// fresh save and then loads the game scene; or the game scene itself.
  std::string scene = {};
};

}  // namespace app
