/*
 * Owns one tree per added canvas and runs them through layout, hit testing and mesh building. The
 * renderer's overlay calls Draw, which prepares GPU resources for the given context, builds the
 * mesh and submits it. Layout also puts the trees in drawing order, which Raycast then walks
 * backwards, so hits match the last layout. The GPU resources belong to one context at a time and
 * go when it changes, when it is released or when this service is destroyed.
 */
#include "engine/ui/UiScene.h"

#include <algorithm>
#include <exception>

#include <spdlog/spdlog.h>

#include "engine/render/GraphicsContext.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/UiMeshBuilder.h"
#include "engine/ui/detail/UiGpu.h"
#include "engine/ui/detail/UiTree.h"

namespace engine {
namespace {

// After the scene's own passes; room below for overlays meant to go under the UI.
constexpr int kOverlayOrder = 100;

}  // namespace

// The mesh builder keeps a reference to the atlas, so _atlas must stay declared before _mesh.
UiScene::UiScene(World& world)
    : _world(world), _atlas(std::make_unique<GlyphAtlas>()), _mesh(std::make_unique<UiMeshBuilder>(*_atlas)) {
  // Made first, so they outlive this service (services go newest first).
  world.Service<Screen>();
  _overlay = world.Service<RenderScene>().AddOverlay(kOverlayOrder, [this](GraphicsContext& context) { Draw(context); });
}

UiScene::~UiScene() {
  // The overlay's callback captures this object, so it is removed before anything it uses is torn
  // down.
  _world.Service<RenderScene>().RemoveOverlay(_overlay);
  ReleaseGpu();
}

void UiScene::Add(Canvas& canvas) {
  const bool known = std::any_of(_trees.begin(), _trees.end(), [&](const auto& t) { return &t->GetCanvas() == &canvas; });
  // Adding a known canvas keeps its tree and sequence number. One removed and added again gets a
  // new number, placing it above others of equal sort order.
  if (!known) _trees.push_back(std::make_unique<ui_detail::UiTree>(canvas, _nextSequence++));
  MarkStructureChanged();
}

void UiScene::Remove(Canvas& canvas) {
  std::erase_if(_trees, [&](const auto& t) { return &t->GetCanvas() == &canvas; });
  MarkStructureChanged();
}

void UiScene::Layout() {
  const auto below = [](const auto& a, const auto& b) {
    const int orderA = a->GetCanvas().SortOrder();
    const int orderB = b->GetCanvas().SortOrder();
    // The sequence number settles ties, so the order is definite although std::sort is not stable.
    return orderA != orderB ? orderA < orderB : a->Sequence() < b->Sequence();
  };
  // Sorting only on a change keeps the frame free of the sort's scratch allocation.
  if (!std::is_sorted(_trees.begin(), _trees.end(), below)) std::sort(_trees.begin(), _trees.end(), below);
  const Screen& screen = _world.Service<Screen>();
  const glm::vec2 size(static_cast<float>(screen.Width()), static_cast<float>(screen.Height()));
  for (const auto& tree : _trees) tree->Layout(size, _structureVersion);
}

GameObject* UiScene::Raycast(glm::vec2 screenPoint) const {
  for (auto it = _trees.rbegin(); it != _trees.rend(); ++it) {
    if (GameObject* hit = (*it)->Raycast(screenPoint)) return hit;
  }
  return nullptr;
}

std::size_t UiScene::NodeCount() const {
  std::size_t count = 0;
  for (const auto& tree : _trees) count += tree->NodeCount();
  return count;
}

void UiScene::PopulateAll() {
  // Clearing first lets Build run this twice in a frame without doubling the triangles.
  _mesh->Clear();
  for (const auto& tree : _trees) tree->Populate(*_mesh);
}

const UiMeshBuilder& UiScene::Build() {
  Layout();
  _atlas->BeginFrame();
  const unsigned version = _atlas->Version();
  PopulateAll();
  // New glyphs grew a page of the atlas: coordinates made before that are off.
  if (_atlas->Version() != version) PopulateAll();
  _atlas->Flush();
  return *_mesh;
}

void UiScene::Draw(GraphicsContext& context) {
  if (_gpuFailed) return;
  if (&context != _gpuContext) {
    // Must precede MakeCurrent on the new context, because releasing makes the old one current.
    ReleaseGpu();
    context.MakeCurrent();
    try {
      _gpu = std::make_unique<ui_detail::UiGpu>();
    } catch (const std::exception& e) {
      spdlog::error("the UI cannot be drawn: {}", e.what());
      // Nothing resets this flag, so drawing is not tried again. _gpuContext stays null, leaving
      // ReleaseGpu nothing to do.
      _gpuFailed = true;
      return;
    }
    _gpuContext = &context;
    // If the context is released first, this clears the pointer, and ReleaseGpu later returns
    // without touching the context.
    _releaseId = context.OnRelease([this] {
      _gpu->Release();
      _gpu.reset();
      _gpuContext = nullptr;
    });
  }
  const UiMeshBuilder& mesh = Build();
  _lastDrawCalls = _gpu->Draw(mesh, context.FramebufferWidth(), context.FramebufferHeight(), ++_frame);
}

void UiScene::ReleaseGpu() {
  if (!_gpuContext) return;
  _gpuContext->MakeCurrent();
  // Withdraws the callback, which would otherwise use _gpu after it has been reset here.
  _gpuContext->CancelRelease(_releaseId);
  _gpu->Release();
  _gpu.reset();
  _gpuContext = nullptr;
}

}  // namespace engine
