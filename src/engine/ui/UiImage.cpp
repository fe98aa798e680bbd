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
  if (spriteSize.x <= 0 || spriteSize.y <= 0) return rect;
  const glm::vec2 size = rect.Size();
  const float scale = std::min(size.x / spriteSize.x, size.y / spriteSize.y);
  const glm::vec2 fitted = spriteSize * scale;
  // The spare room is shared as the pivot (the local origin) divides the rectangle.
  const glm::vec2 pivot = -rect.min / size;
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
  const float shrink = std::min({1.0f, borderSum.x > 0 ? size.x / borderSum.x : 1.0f,
                                 borderSum.y > 0 ? size.y / borderSum.y : 1.0f});
  const glm::vec4 edge = border * shrink;
  const glm::vec2 uvPerPixel = uv.Size() / spriteSize;
  const std::array<float, 4> xs{rect.min.x, rect.min.x + edge.x, rect.max.x - edge.z, rect.max.x};
  const std::array<float, 4> ys{rect.min.y, rect.min.y + edge.y, rect.max.y - edge.w, rect.max.y};
  const std::array<float, 4> us{uv.min.x, uv.min.x + border.x * uvPerPixel.x, uv.max.x - border.z * uvPerPixel.x,
                                uv.max.x};
  const std::array<float, 4> vs{uv.min.y, uv.min.y + border.y * uvPerPixel.y, uv.max.y - border.w * uvPerPixel.y,
                                uv.max.y};
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (xs[column + 1] <= xs[column] || ys[row + 1] <= ys[row]) continue;
      mesh.AddQuad({{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}},
                   {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, color);
    }
  }
}

void UiImage::AddFilled(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color) const {
  const float amount = std::clamp(_fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (amount >= 1) {
    mesh.AddQuad(rect, uv, color);
    return;
  }
  if (_fillMethod != FillMethod::Radial360) {
    const int axis = _fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromEnd = _fillOrigin == (axis == 0 ? FillOrigin::Right : FillOrigin::Top);
    Rect part = rect;
    Rect partUv = uv;
    if (fromEnd) {
      part.min[axis] = rect.max[axis] - rect.Size()[axis] * amount;
      partUv.min[axis] = uv.max[axis] - uv.Size()[axis] * amount;
    } else {
      part.max[axis] = rect.min[axis] + rect.Size()[axis] * amount;
      partUv.max[axis] = uv.min[axis] + uv.Size()[axis] * amount;
    }
    mesh.AddQuad(part, partUv, color);
  } else {
    AddRadial(mesh, rect, uv, color, amount);
  }
}

void UiImage::AddRadial(UiMeshBuilder& mesh, const Rect& rect, const Rect& uv, Color color, float amount) {
  // A fan from the centre: the top middle, the corners the sweep passes, and
  // where it ends. Angles run clockwise from straight up.
  constexpr float kTurn = 2.0f * std::numbers::pi_v<float>;
  const glm::vec2 centre = rect.Center();
  const glm::vec2 half = rect.Size() * 0.5f;
  constexpr float kFar = std::numeric_limits<float>::infinity();
  const auto onEdge = [&](float angle) {
    const glm::vec2 direction(std::sin(angle), std::cos(angle));
    const float tx = std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : kFar;
    const float ty = std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : kFar;
    return centre + direction * std::min(tx, ty);
  };
  const float corner = std::atan2(half.x, half.y);
  const std::array<std::pair<float, glm::vec2>, 4> corners{{
      {corner, centre + glm::vec2(half.x, half.y)},
      {kTurn / 2 - corner, centre + glm::vec2(half.x, -half.y)},
      {kTurn / 2 + corner, centre + glm::vec2(-half.x, -half.y)},
      {kTurn - corner, centre + glm::vec2(-half.x, half.y)},
  }};
  const float end = amount * kTurn;
  std::array<glm::vec2, 7> points{};
  std::size_t count = 0;
  points[count++] = centre;
  points[count++] = onEdge(0.0f);
  for (const auto& [angle, point] : corners) {
    if (angle < end) points[count++] = point;
  }
  points[count++] = onEdge(end);
  std::array<glm::vec2, 7> uvs{};
  for (std::size_t i = 0; i < count; ++i) uvs[i] = UvAt(points[i], rect, uv);
  mesh.AddFan(std::span(points.data(), count), std::span(uvs.data(), count), color);
}

}  // namespace engine
