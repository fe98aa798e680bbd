#pragma once

namespace game {

/// Whether a level is being played now: the game logic's state handler says it has started.
/// False while there is no game logic.
bool IsLevelPlayed();

}  // namespace game
