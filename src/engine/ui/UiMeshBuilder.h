#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/content/Color.h"
#include "engine/ui/Rect.h"

namespace engine {

class GlyphAtlas;
class Texture;

/// One corner of a UI triangle, in framebuffer pixels.
struct UiVertex {
  glm::vec2 position;
  glm::vec2 uv;
  std::uint32_t color;  // RGBA, 8 bits each, red in the lowest byte
};

/// A run of triangles drawn with one call: same texture, same clipping.
struct UiBatch {
  const Texture* texture = nullptr;
  bool clipped = false;
  Rect clip;  // framebuffer pixels, when clipped
  std::uint32_t firstIndex = 0;
  std::uint32_t indexCount = 0;
};

/// Collects the frame's UI triangles in drawing order and cuts them into
/// batches wherever the texture or the clipping changes. Graphics add their
/// shapes in their own units; the builder maps them to the screen. Plain
/// colour is drawn from a white block of the glyph atlas, so that panels and
/// the texts on them share a batch.
class UiMeshBuilder {
 public:
  explicit UiMeshBuilder(GlyphAtlas& atlas);

  void Clear();
  /// Starts the shapes of one graphic: its units map to the screen by
  /// `localToScreen`, its colours are faded by `alpha`, and it is clipped to
  /// `clip` (framebuffer pixels) when that is not null.
  void BeginGraphic(const ScaleOffset& localToScreen, float canvasScale, float alpha, const Rect* clip);
  /// Framebuffer pixels per canvas unit for the current graphic.
  float CanvasScale() const { return _canvasScale; }
  GlyphAtlas& Atlas() const { return _atlas; }

  /// The texture for the shapes that follow; null is plain colour (then use WhiteUv()).
  void SetTexture(const Texture* texture);
  Rect WhiteUv() const;
  void AddQuad(const Rect& local, const Rect& uv, Color color);
  /// A triangle fan around points[0]; `uvs` has one entry per point.
  void AddFan(std::span<const glm::vec2> points, std::span<const glm::vec2> uvs, Color color);
  /// The local point nearest to `local` that lies on a whole framebuffer pixel.
  glm::vec2 SnapToPixel(glm::vec2 local) const;

  const std::vector<UiVertex>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }
  const std::vector<UiBatch>& Batches() const { return _batches; }

 private:
  std::uint32_t PackColor(Color color) const;
  // Makes sure the last batch takes triangles of the current texture and clip.
  void PrepareBatch();

  GlyphAtlas& _atlas;
  ScaleOffset _toScreen;
  float _canvasScale = 1.0f;
  float _alpha = 1.0f;
  bool _clipped = false;
  Rect _clip;
  const Texture* _texture = nullptr;
  std::vector<UiVertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<UiBatch> _batches;
};

}  // namespace engine
