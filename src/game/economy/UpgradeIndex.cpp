/*
 * Turns a requested level into a storable index by clamping or wrapping it.
 */
#include "game/economy/UpgradeIndex.h"

#include <algorithm>
#include <cmath>

namespace game {

int StoreUpgradeIndex(int value, int count, bool looped) {
  const int last = std::max(count - 1, 0);
  if (!looped) return std::clamp(value, 0, last);
  if (last == 0) return 0;
  const double modulus = last;
  // Floor makes negatives wrap upwards: -1 on 4 entries gives -1 + 3 = 2.
  const double wrapped = value - std::floor(value / modulus) * modulus;
  return static_cast<int>(std::clamp(wrapped, 0.0, modulus));
}

}  // namespace game
