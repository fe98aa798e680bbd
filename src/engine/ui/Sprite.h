#pragma once

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/Object.h"
#include "engine/ui/Rect.h"

namespace engine {

class Texture;

/// A picture for UI images: a texture (not owned; none once it is gone) or a
/// part of one, with an optional border for 9-slicing. One texture pixel is
/// one canvas unit.
struct Sprite {
  Handle<const Texture> texture;
  /// The part used, in texture pixels from the top left (x, y, width,
  /// height); a zero size takes the whole texture.
  glm::vec4 region{0.0f};
  /// The edges that keep their size when the image stretches, in texture
  /// pixels: left, bottom, right, top.
  glm::vec4 border{0.0f};

  /// The part's size in texture pixels.
  glm::vec2 Size() const;
  /// The part's texture coordinates (v = 0 at the bottom).
  Rect Uv() const;
};

}  // namespace engine
