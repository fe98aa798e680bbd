#pragma once

#include <glm/vec2.hpp>

#include "engine/input/KeyCode.h"

namespace engine {

/// One change reported by an input source. Pointer positions are
/// framebuffer pixels with the origin at the bottom left.
struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, KeyDown, KeyUp };

  Kind kind = Kind::PointerMove;
  /// Mouse button: 0 primary (or the first finger), 1 secondary, 2 middle.
  int button = 0;
  glm::vec2 position{0.0f};
  KeyCode key = KeyCode::None;
};

}  // namespace engine
