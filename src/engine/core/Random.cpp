/*
 * Implements the xoshiro256** generator and maps its raw 64-bit draws to ints, floats and doubles.
 * Each draw advances the four state words, so results depend on the seed and on the order of
 * calls.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

// Advances x itself, so the four calls in Seed fill the state with different words.
std::uint64_t SplitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::Seed(std::uint64_t seed) {
  // xoshiro256** seeded through splitmix64, as its authors recommend.
  for (auto& word : _state) word = SplitMix(seed);
}

std::uint64_t Random::Next() {
  const std::uint64_t result = Rotl(_state[1] * 5, 7) * 9;
  const std::uint64_t t = _state[1] << 17;
  _state[2] ^= _state[0];
  _state[3] ^= _state[1];
  _state[1] ^= _state[2];
  _state[0] ^= _state[3];
  _state[2] ^= t;
  _state[3] = Rotl(_state[3], 45);
  return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first because the difference can exceed int: INT_MIN to INT_MAX gives 4294967295.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  // Rejection keeps every value equally likely.
  const std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
  // With a span of 10 the limit ends in 610, a multiple of 10, and the few draws from there up are
  // redrawn.
  std::uint64_t draw;
  do {
    draw = Next();
  } while (draw >= limit);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(draw % span));
}

float Random::Range(float min, float max) {
  // 24 bits: every float of [0, 1] at that spacing, both ends reachable.
  const double unit = static_cast<double>(Next() >> 40) / static_cast<double>((1u << 24) - 1);
  return static_cast<float>(min + (max - min) * unit);
}

// Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53.
double Random::Value() { return static_cast<double>(Next() >> 11) * 0x1.0p-53; }

Random& GameRandom() {
  static Random random;
  return random;
}

}  // namespace engine
