#pragma once

#include <cstddef>

namespace game {

/// An index in [0, count) drawn uniformly from the game's random source; count must be positive.
std::size_t RandomIndex(std::size_t count);

}  // namespace game
