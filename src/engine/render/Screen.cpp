/*
 * Stores the picture size, keeping both sides at least 1 for later divisions.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace engine {

void Screen::SetSize(int width, int height) {
  _width = std::max(width, 1);
  _height = std::max(height, 1);
}

}  // namespace engine
