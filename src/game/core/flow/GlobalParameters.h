#pragma once

namespace game {

/// Saved values the game flow, the popups and the skins share.
class GlobalParameters {
 public:
  GlobalParameters() = delete;

  /// "SkinIDG".
  static int SkinID();
  static void SetSkinID(int value);
  /// The level number the win popup counts up, as decimal text under "LEVELNUM" (from 1).
  static double DoubleLevelNumber();
  static void SetDoubleLevelNumber(double value);
  /// Attempts at the level on screen: "ATTEMPT_COUNT_" + LevelManager::CurrentLevelIndex(),
  /// so each level number has its own counter.
  static int AttemptCount();
  static void SetAttemptCount(int value);
};

}  // namespace game
