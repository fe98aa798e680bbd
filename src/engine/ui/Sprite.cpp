/*
 * Works out a sprite's size and texture coordinates, using the whole texture when the region has
 * no area.
 */
#include "engine/ui/Sprite.h"

#include "engine/render/Texture.h"

namespace engine {

glm::vec2 Sprite::Size() const {
  if (!texture) return {0.0f, 0.0f};
  if (region.z > 0 && region.w > 0) return {region.z, region.w};
  return {static_cast<float>(texture->Width()), static_cast<float>(texture->Height())};
}

Rect Sprite::Uv() const {
  if (!texture || texture->Width() == 0 || texture->Height() == 0) return {{0, 0}, {1, 1}};
  const glm::vec2 size(static_cast<float>(texture->Width()), static_cast<float>(texture->Height()));
  const glm::vec2 origin = region.z > 0 && region.w > 0 ? glm::vec2(region.x, region.y) : glm::vec2(0.0f);
  const glm::vec2 extent = Size();
  // Flips y: in a texture 100 high, a region at y = 10 with height 20 gets v from 0.7 to 0.9.
  return {{origin.x / size.x, 1.0f - (origin.y + extent.y) / size.y}, {(origin.x + extent.x) / size.x, 1.0f - origin.y / size.y}};
}

}  // namespace engine
