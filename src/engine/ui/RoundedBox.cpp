#include "engine/ui/RoundedBox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Image RoundedBoxImage(int radius) {
  const int r = std::max(radius, 1);
  // Two straight pixels between the corners stretch to any size.
  const int size = 2 * r + 2;
  Image image(size, size);
  const float centreLow = static_cast<float>(r);
  const float centreHigh = static_cast<float>(size - r);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const float px = static_cast<float>(x) + 0.5f;
      const float py = static_cast<float>(y) + 0.5f;
      // How far outside the straight part the pixel centre lies, per axis.
      const float dx = std::max({centreLow - px, px - centreHigh, 0.0f});
      const float dy = std::max({centreLow - py, py - centreHigh, 0.0f});
      const float coverage = std::clamp(static_cast<float>(r) - std::hypot(dx, dy) + 0.5f, 0.0f, 1.0f);
      image.SetPixel(x, y, {1, 1, 1, coverage});
    }
  }
  return image;
}

}  // namespace engine
