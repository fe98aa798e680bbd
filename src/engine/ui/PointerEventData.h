#pragma once

#include <glm/vec2.hpp>

namespace engine {

class GameObject;

/// What a pointer event tells its receiver. Positions are framebuffer pixels
/// with the origin at the bottom left, as Input reports them.
struct PointerEventData {
  glm::vec2 position{0.0f};
  /// Movement since the previous event of this kind (drags), else zero.
  glm::vec2 delta{0.0f};
  /// Where the press began.
  glm::vec2 pressPosition{0.0f};
  /// The topmost UI object under the pointer (it may be a child of the receiver's object); null over no UI.
  GameObject* hit = nullptr;
};

}  // namespace engine
