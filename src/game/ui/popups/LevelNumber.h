#pragma once

namespace game {

/// The level number the player sees, kept by the game flow under "LEVELNUM" as the decimal
/// text of a double; it only grows, also while the level sequence repeats. At merge these two
/// become the flow's GlobalParameters::DoubleLevelNumber.
double LevelNumber();
/// Adds 1 to it: the player moves past a won level.
void AddPassedLevel();

}  // namespace game
