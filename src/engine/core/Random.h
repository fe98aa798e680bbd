#pragma once

#include <cstdint>

namespace engine {

/// A seeded random source whose draws are the same on every platform (the
/// standard library's distributions differ between implementations, so the
/// mapping to ranges is ours). The game draws from one of them, GameRandom(),
/// so a headless run with a seed repeats exactly.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { Seed(seed); }

  void Seed(std::uint64_t seed);
  /// The next raw 64 bits.
  std::uint64_t Next();
  /// Uniform in [minInclusive, maxExclusive); minInclusive when the range is empty.
  int Range(int minInclusive, int maxExclusive);
  /// Uniform in [min, max], both ends included.
  float Range(float min, float max);
  /// Uniform in [0, 1).
  double Value();

 private:
  std::uint64_t _state[4];
};

/// The game's random source; `--seed` seeds it.
Random& GameRandom();

}  // namespace engine
