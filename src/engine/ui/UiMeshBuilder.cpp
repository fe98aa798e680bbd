/*
 * Appends shapes to shared vertex and index arrays and keeps a list of batches that each cover a
 * run of the indices. BeginGraphic sets the mapping, fade and clip that later shapes use, so it
 * comes before SetTexture and the Add calls of each graphic. Every shape first passes through
 * PrepareBatch, which extends the last batch or opens a new one, and then adds its own indices to
 * that batch's count.
 */
#include "engine/ui/UiMeshBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/ui/GlyphAtlas.h"

namespace engine {
namespace {

std::uint32_t ToByte(float channel) {
  // The added half rounds to nearest, as the cast truncates: 0.5 becomes 127.5 + 0.5 = 128.
  return static_cast<std::uint32_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

UiMeshBuilder::UiMeshBuilder(GlyphAtlas& atlas) : _atlas(atlas) {}

void UiMeshBuilder::Clear() {
  _vertices.clear();
  _indices.clear();
  _batches.clear();
}

void UiMeshBuilder::BeginGraphic(const ScaleOffset& localToScreen, float canvasScale, float alpha, const Rect* clip) {
  _toScreen = localToScreen;
  _canvasScale = canvasScale;
  _alpha = alpha;
  _clipped = clip != nullptr;
  _clip = clip ? *clip : Rect{};
  // Resets to plain colour, so a graphic that sets no texture does not inherit the previous one's.
  _texture = nullptr;
}

void UiMeshBuilder::SetTexture(const Texture* texture) { _texture = texture; }

Rect UiMeshBuilder::WhiteUv() const { return _atlas.WhiteUv(); }

std::uint32_t UiMeshBuilder::PackColor(Color color) const {
  // The fade touches alpha alone. Opaque red at a fade of 0.5 packs to 0x800000FF.
  return ToByte(color.r) | ToByte(color.g) << 8 | ToByte(color.b) << 16 | ToByte(color.a * _alpha) << 24;
}

void UiMeshBuilder::PrepareBatch() {
  // Null is resolved to the atlas before comparing, so plain colour and shapes that name the atlas
  // texture count as the same.
  const Texture* texture = _texture ? _texture : &_atlas.GetTexture();
  if (!_batches.empty()) {
    const UiBatch& last = _batches.back();
    // Looks at the last batch alone; joining an earlier one would draw the shape beneath what was
    // added in between.
    if (last.texture == texture && last.clipped == _clipped && (!_clipped || last.clip == _clip)) return;
  }
  _batches.push_back({texture, _clipped, _clip, static_cast<std::uint32_t>(_indices.size()), 0});
}

void UiMeshBuilder::AddQuad(const Rect& local, const Rect& uv, Color color) {
  PrepareBatch();
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  const std::uint32_t packed = PackColor(color);
  const Rect screen = _toScreen.Apply(local);
  // A mirrored graphic (negative scale) shows its texture mirrored too.
  const float u0 = _toScreen.scale.x < 0 ? uv.max.x : uv.min.x;
  const float u1 = _toScreen.scale.x < 0 ? uv.min.x : uv.max.x;
  const float v0 = _toScreen.scale.y < 0 ? uv.max.y : uv.min.y;
  const float v1 = _toScreen.scale.y < 0 ? uv.min.y : uv.max.y;
  // Written in place: quads are most of what the UI draws.
  _vertices.resize(base + 4);
  UiVertex* v = &_vertices[base];
  v[0] = {screen.min, {u0, v0}, packed};
  v[1] = {{screen.max.x, screen.min.y}, {u1, v0}, packed};
  v[2] = {screen.max, {u1, v1}, packed};
  v[3] = {{screen.min.x, screen.max.y}, {u0, v1}, packed};
  const std::size_t first = _indices.size();
  _indices.resize(first + 6);
  std::uint32_t* i = &_indices[first];
  // Two triangles sharing the diagonal from corner 0 to corner 2.
  i[0] = base;
  i[1] = base + 1;
  i[2] = base + 2;
  i[3] = base;
  i[4] = base + 2;
  i[5] = base + 3;
  _batches.back().indexCount += 6;
}

void UiMeshBuilder::AddFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs, Color color) {
  assert(points.size() == uvs.size());
  // Leaves before PrepareBatch, so no empty batch is opened, and keeps count - 2 below from
  // wrapping around.
  if (points.size() < 3) return;
  PrepareBatch();
  const auto base = static_cast<std::uint32_t>(_vertices.size());
  const std::uint32_t packed = PackColor(color);
  for (std::size_t i = 0; i < points.size(); ++i) _vertices.push_back({_toScreen.Apply(points[i]), uvs[i], packed});
  const auto count = static_cast<std::uint32_t>(points.size());
  for (std::uint32_t i = 1; i + 1 < count; ++i) {
    _indices.push_back(base);
    _indices.push_back(base + i);
    _indices.push_back(base + i + 1);
  }
  // A fan of n points has n - 2 triangles: five points add 9 indices.
  _batches.back().indexCount += 3 * (count - 2);
}

glm::vec2 UiMeshBuilder::SnapToPixel(glm::vec2 local) const {
  return _toScreen.Inverse(glm::round(_toScreen.Apply(local)));
}

}  // namespace engine
