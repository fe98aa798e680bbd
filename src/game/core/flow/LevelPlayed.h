#pragma once

namespace game {

/// Whether a level is being played: the game logic exists and its states say started.
/// False with no game logic (a test world, a menu scene).
bool IsLevelPlayed();

}  // namespace game
