/*
 * Draws an index through an integer range whose upper bound is excluded.
 */
#include "game/audio/RandomIndex.h"

#include "engine/core/Random.h"

namespace game {

std::size_t RandomIndex(std::size_t count) {
  return static_cast<std::size_t>(engine::GameRandom().Range(0, static_cast<int>(count)));
}

}  // namespace game
