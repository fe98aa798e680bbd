#pragma once

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/render/RenderScene.h"
#include "engine/scene/World.h"

namespace engine {

class Canvas;
class GameObject;
class GlyphAtlas;
class GraphicsContext;
class UiMeshBuilder;

namespace ui_detail {
class UiGpu;
class UiTree;
}  // namespace ui_detail

/// The world's UI: its enabled canvases, laid out for the screen each frame
/// before pointer events and again before drawing, and drawn over the 3D
/// view by a renderer overlay pass, batched by texture and clipping. Layout
/// and hit testing work headless; drawing needs the renderer's context.
class UiScene : public WorldService {
 public:
  explicit UiScene(World& world);
  ~UiScene() override;
  UiScene(const UiScene&) = delete;
  UiScene& operator=(const UiScene&) = delete;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);
  /// UI components call this when they are enabled or disabled, so that the
  /// next layout looks the objects' components up again.
  void MarkStructureChanged() { ++_structureVersion; }

  /// Lays out every canvas for the screen's current size; call it to read
  /// rectangles at once after changing the layout mid-frame.
  void Layout();
  /// The topmost pointer target (a graphic with raycastTarget, not under a
  /// CanvasGroup that lets rays through, inside its masks) under a
  /// framebuffer point, as of the last layout; null over no UI.
  GameObject* Raycast(glm::vec2 screenPoint) const;
  /// Lays out and collects the frame's triangles and batches.
  const UiMeshBuilder& Build();

  GlyphAtlas& Atlas() { return *_atlas; }
  /// Objects laid out by the last layout, over all canvases.
  std::size_t NodeCount() const;
  /// Draw calls the last drawn frame made.
  int LastDrawCalls() const { return _lastDrawCalls; }

 private:
  void Draw(GraphicsContext& context);
  void ReleaseGpu();
  void PopulateAll();

  World& _world;
  RenderScene::OverlayId _overlay = 0;
  std::vector<std::unique_ptr<ui_detail::UiTree>> _trees;  // drawing order, as of the last layout
  long long _nextSequence = 0;
  unsigned _structureVersion = 1;
  std::unique_ptr<GlyphAtlas> _atlas;
  std::unique_ptr<UiMeshBuilder> _mesh;

  std::unique_ptr<ui_detail::UiGpu> _gpu;
  GraphicsContext* _gpuContext = nullptr;
  unsigned _releaseId = 0;
  bool _gpuFailed = false;
  long long _frame = 0;
  int _lastDrawCalls = 0;
};

}  // namespace engine
