#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace engine {

/// An axis-aligned rectangle by its lower-left and upper-right corners.
struct Rect {
  glm::vec2 min{0.0f};
  glm::vec2 max{0.0f};

  glm::vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  glm::vec2 Center() const { return (min + max) * 0.5f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  /// The lower and left edges belong to the rectangle, the upper and right ones do not,
  /// so neighbouring rectangles never both hold a point.
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x < max.x && p.y >= min.y && p.y < max.y; }
  bool Overlaps(const Rect& other) const {
    return min.x < other.max.x && other.min.x < max.x && min.y < other.max.y && other.min.y < max.y;
  }
  /// The common part (empty, never inverted, when there is none).
  Rect Intersect(const Rect& other) const {
    Rect r{glm::max(min, other.min), glm::min(max, other.max)};
    r.max = glm::max(r.max, r.min);
    return r;
  }
  bool operator==(const Rect&) const = default;
};

/// A scale followed by an offset: how UI frames map into one another
/// (there is no rotation in UI layout).
struct ScaleOffset {
  glm::vec2 scale{1.0f};
  glm::vec2 offset{0.0f};

  glm::vec2 Apply(glm::vec2 p) const { return p * scale + offset; }
  glm::vec2 Inverse(glm::vec2 p) const { return (p - offset) / scale; }
  /// The image of a rectangle, corners sorted again for negative scales.
  Rect Apply(const Rect& r) const {
    glm::vec2 a = Apply(r.min);
    glm::vec2 b = Apply(r.max);
    return {glm::min(a, b), glm::max(a, b)};
  }
  /// `inner` first, then this mapping.
  ScaleOffset After(const ScaleOffset& inner) const { return {scale * inner.scale, Apply(inner.offset)}; }
};

}  // namespace engine
