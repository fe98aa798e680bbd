#pragma once

namespace game {

/// The player's counts of plays and wins, saved as decimal text under "PlaysCount" and
/// "WinsCount".
class PlayerStats {
 public:
  PlayerStats() = delete;

  static double PlaysCount();
  static void SetPlaysCount(double value);
  static double WinsCount();
  static void SetWinsCount(double value);
};

}  // namespace game
