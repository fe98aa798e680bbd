#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// a + b held within the 32 bits amounts of money have, instead of wrapping around. `b` is
/// wide so that a caller may pass the negation of any amount.
inline int SaturatingAdd(int a, std::int64_t b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
