/*
 * Turns a rectangle and a sprite into quads or a triangle fan in the mesh builder. Populate picks
 * the texture, its coordinates and the colour, shrinks the rectangle if the aspect is to be kept,
 * and hands over to the code for the image type. Partial fills cut the texture coordinates along
 * with the shape, so the picture is uncovered rather than squeezed. Angles run clockwise from
 * straight up, which is why sine gives x and cosine gives y.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numbers>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/UiMeshBuilder.h"

namespace engine {
namespace {

// The texture coordinate of a point of `rect` when `uv` covers the rectangle.
glm::vec2 UvAt(glm::vec2 p, const Rect& rect, const Rect& uv) {
  // Linear on each axis, so `rect` must not have a zero side. A point a quarter of the way across,
  // with uv running from 0.5 to 1, gets 0.625.
  return uv.min + (p - rect.min) / rect.Size() * uv.Size();
}

}  // namespace

SE_CLASS(UiImage, Graphic);

void UiImage::DeclareFields(FieldList<UiImage>& fields) {
  fields.Add("type", &UiImage::_type)
      .Add("fillMethod", &UiImage::_fillMethod)
      .Add("fillOrigin", &UiImage::_fillOrigin)
      .Add("fillAmount", &UiImage::_fillAmount)
      .Add("preserveAspect", &UiImage::_preserveAspect);
}

void UiImage::SetFillAmount(float amount) { _fillAmount = std::clamp(amount, 0.0f, 1.0f); }

void UiImage::Populate(UiMeshBuilder& mesh, const Rect& rect) {
  if (rect.Empty()) return;
  mesh.SetTexture(_sprite.texture.Get());
  const Rect uv = _sprite.texture ? _sprite.Uv() : mesh.WhiteUv();
  const Color color = DrawColor();
  // Sliced is left out because its borders already keep their proportions while the middle
  // stretches; without a texture there are no proportions to keep.
  const bool fits = _preserveAspect && _sprite.texture && _type != ImageType::Sliced;
  const Rect shown = fits ? FitAspect(rect) : rect;
  switch (_type) {
    case ImageType::Simple: mesh.AddQuad(shown, uv, color); break;
    case ImageType::Sliced: AddSliced(mesh, shown, uv, color); break;
    case ImageType::Filled: AddFilled(mesh, shown, uv, color); break;
  }
}

Rect UiImage::FitAspect(const Rect& rect) const {
  const glm::vec2 spriteSize = _sprite.Size();
  // A sprite without a size would divide by zero below, so the rectangle is used as it is.
  if (spriteSize.x <= 0 || spriteSize.y <= 0) return rect;
  const glm::vec2 size = rect.Size();
  // The smaller ratio makes the sprite fit on both axes: a 50x50 sprite in a 200x100 rectangle
  // gets min(4, 2) = 2 and becomes 100x100.
  const float scale = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
  const glm::vec2 fitted = spriteSize * scale;
  // The spare room is shared as the pivot (the local origin) divides the rectangle.
  const glm::vec2 pivot = -rect.min / size;
  // Continuing with x from -100 to 100, the pivot is 0.5 and the spare width 100, so the picture
  // runs from -50 to 50.
  const glm::vec2 min = rect.min + (size - fitted) * pivot;
  return {min, min + fitted};
}

void UiImage::AddSliced(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color) const {
  const glm::vec2 spriteSize = _sprite.Size();
  const glm::vec4 border = _sprite.border;
  if (!_sprite.texture || border == glm::vec4(0.0f) || spriteSize.x <= 0 || spriteSize.y <= 0) {
    mesh.AddQuad(rect, uv, color);
    return;
  }
  // Borders wider than the rectangle shrink together, so the corners never overlap.
  const glm::vec2 size = rect.Size();
  const glm::vec2 borderSum(border.x + border.z, border.y + border.w);
  // One factor serves both axes, so corners keep their shape. Borders of 30 + 30 in a width of 40
  // give 2/3: each edge becomes 20 and the middle column vanishes.
  const float shrink = std::min({1.0f, borderSum.x > 0 ? size.x / borderSum.x : 1.0f,
                                 borderSum.y > 0 ? size.y / borderSum.y : 1.0f});
  const glm::vec4 edge = border * shrink;
  const glm::vec2 uvPerPixel = uv.Size() / spriteSize;
  const std::array<float, 4> xs{rect.min.x, rect.min.x + edge.x, rect.max.x - edge.z, rect.max.x};
  const std::array<float, 4> ys{rect.min.y, rect.min.y + edge.y, rect.max.y - edge.w, rect.max.y};
  // Texture cuts use the full border, not the shrunken one, so a corner squeezed on screen still
  // shows its whole part of the sprite.
  const std::array<float, 4> us{uv.min.x, uv.min.x + border.x * uvPerPixel.x, uv.max.x - border.z * uvPerPixel.x,
                                uv.max.x};
  const std::array<float, 4> vs{uv.min.y, uv.min.y + border.y * uvPerPixel.y, uv.max.y - border.w * uvPerPixel.y,
                                uv.max.y};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      // Skips pieces without area, such as the column of a zero border or a middle that the
      // borders have used up.
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      mesh.AddQuad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                   {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
    }
  }
}

void UiImage::AddFilled(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color) const {
  // Clamped again because the declared field binds straight to the member and can bypass
  // SetFillAmount.
  const float amount = std::clamp(_fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (amount >= 1) {
    mesh.AddQuad(rect, uv, color);
    return;
  }
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  switch (_fillMethod) {
    case FillMethod::Horizontal:
    case FillMethod::Vertical: {
      const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
      const bool fromEnd = _fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
      Rect part = rect;
      Rect partUv = uv;
      // Shape and texture lose the same share. At 0.25 from the right, an 80-wide rectangle keeps
      // its last 20 units and a uv of 0..1 keeps 0.75..1.
      if (fromEnd) {
        part.min[axis] = rect.max[axis] - rect.Size()[axis] * amount;
        partUv.min[axis] = uv.max[axis] - uv.Size()[axis] * amount;
      } else {
        part.max[axis] = rect.min[axis] + rect.Size()[axis] * amount;
        partUv.max[axis] = uv.min[axis] + uv.Size()[axis] * amount;
      }
      mesh.AddQuad(part, partUv, color);
      break;
    }
    case FillMethod::Radial360: AddRadial(mesh, rect, uv, color, rect.Center(), 0.0f, amount * kTurn); break;
    case FillMethod::Radial180: {
      // About the middle of the origin edge, from a quarter turn before the way across.
      const glm::vec2 c = rect.Center();
      // The bottom edge is the default: the sweep starts pointing left, and at an amount of 0.5 it
      // has made a quarter turn and points straight up.
      glm::vec2 centre{c.x, rect.min.y};
      float start = -kTurn / 4;
      if (_fillOrigin == FillOrigin::Left) {
        centre = {rect.min.x, c.y};
        start = 0.0f;
      } else if (_fillOrigin == FillOrigin::Top) {
        centre = {c.x, rect.max.y};
        start = kTurn / 4;
      } else if (_fillOrigin == FillOrigin::Right) {
        centre = {rect.max.x, c.y};
        start = kTurn / 2;
      }
      AddRadial(mesh, rect, uv, color, centre, start, amount * kTurn / 2);
      break;
    }
  }
}

// Expects a sweep above zero and below a full turn, which AddFilled ensures by handling empty and
// full amounts itself. `centre` must lie inside the rectangle or on its edge.
void UiImage::AddRadial(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color, glm::vec2 centre,
                        float start, float sweep) {
  // A fan from the centre: where the sweep starts on the edge, the corners it
  // passes, and where it ends.
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const auto onEdge = [&](float angle) {
    const glm::vec2 direction(std::sin(angle), std::cos(angle));
    const auto reach = [&](int axis) {
      // Sine and cosine of a quarter turn are not exactly zero in floats. With the centre on the
      // bottom edge and the ray pointing left, a tiny negative y would give a reach of 0 and
      // collapse the point onto the centre; infinity leaves the choice to the other axis.
      if (std::abs(direction[axis]) <= 1e-6f) return kFar;
      return ((direction[axis] > 0 ? rect.max[axis] : rect.min[axis]) - centre[axis]) / direction[axis];
    };
    return centre + direction * std::min(reach(0), reach(1));
  };
  // Corners by how far past the start they lie; those on the start or end line are not passed.
  std::array<std::pair<float, glm::vec2>, 4> corners{{
      {0.0f, rect.max},
      {0.0f, {rect.max.x, rect.min.y}},
      {0.0f, rect.min},
      {0.0f, {rect.min.x, rect.max.y}},
  }};
  for (auto& [past, point] : corners) {
    const glm::vec2 to = point - centre;
    // The added two turns keep the argument of fmod positive, since its result takes the sign of
    // that argument. For a centred square starting at 0, the corners come out at 1/8, 3/8, 5/8 and
    // 7/8 of a turn.
    past = std::fmod(std::atan2(to.x, to.y) - start + 2 * kTurn, kTurn);
  }
  std::sort(corners.begin(), corners.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Seven is the most a fan can need: the centre, the two ends and four corners. Half a turn on
  // that square uses five: centre, top middle, two right corners, bottom middle.
  std::array<glm::vec2, 7> points{};
  std::size_t count = 0;
  points[count++] = centre;
  points[count++] = onEdge(start);
  for (const auto& [past, point] : corners) {
    // The end points already cover corners lying on the start or end line. Rounding may also put a
    // start corner just short of a full turn, and the comparison with the sweep drops it.
    if (past > 1e-5f && past < sweep) points[count++] = point;
  }
  points[count++] = onEdge(start + sweep);
  std::array<glm::vec2, 7> uvs{};
  for (std::size_t i = 0; i < count; ++i) uvs[i] = UvAt(points[i], rect, uv);
  mesh.AddFan(std::span(points.data(), count), std::span(uvs.data(), count), color);
}

}  // namespace engine
