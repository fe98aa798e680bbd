#pragma once

#include <nlohmann/json.hpp>

namespace game {

/// Where the player stood when the win popup paid a won level's rewards: the sequence position,
/// the count of levels opened and the level number, each before the move to the next level.
struct LevelAdvanceRecord {
  int LevelIndex = 0;
  int RealLevelIndex = 0;
  double LevelNumber = 1;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LevelAdvanceRecord, LevelIndex, RealLevelIndex, LevelNumber)

/// The move from a won level to the next one, held under "PendingNextLevel" from the moment the
/// win popup pays the level's rewards until the game flow has moved on. The move itself waits for
/// the popup's next-level button; a game killed before it finishes the move at its next start
/// instead of playing the won level again and paying its rewards twice. The held values are set
/// whole there, not counted up, so a move cut off half-way (some of its keys written) ends in the
/// same place.
class LevelAdvance {
 public:
  LevelAdvance() = delete;

  static constexpr const char* SaveKey = "PendingNextLevel";

  /// Saves where the player stands now, once the won level's rewards are paid.
  static void Hold();
  /// The game flow has moved on, or the player chose to play the won level again: nothing is
  /// left to finish at the next start.
  static void Drop();
  /// At the start of the game: finishes a move a killed game left held. True when there was one.
  static bool FinishHeld();
};

}  // namespace game
