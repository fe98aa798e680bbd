#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace game {

/// a + b held within the 32 bits amounts of money have, instead of wrapping around.
inline int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace game
