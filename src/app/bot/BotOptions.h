#pragma once

namespace app {

/// How a run of levels is played.
struct BotOptions {
  /// Levels to play, each attempt counting as one (a lost level is tried again).
  int levels = 1;
  /// False: the finger only starts levels and answers the end popups, the squad stands still.
  bool steer = true;
  /// Seconds of game time a level may last; then it is lost, as if its clock ran out.
  double timeLimit = 180.0;
};

}  // namespace app
