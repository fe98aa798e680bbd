/*
 * Keeps one list of raw pointers per drawable kind, plus a list of overlay callbacks sorted by
 * order. Components register through the Add overloads and leave through Remove; the lists own
 * nothing, so a component has to leave before it is destroyed. ActiveCamera scans the camera list
 * on every call, and DrawOverlays simply walks front to back, relying on AddOverlay to insert at
 * the sorted position.
 */
#include "engine/render/RenderScene.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {
namespace {

// A second Add of the same component changes nothing: it keeps its first position, and one Remove
// is enough to drop it.
template <class T>
void AddTo(std::vector<T*>& list, T& component) {
  if (std::find(list.begin(), list.end(), &component) == list.end()) list.push_back(&component);
}

// Keeps the order: draw order and the camera tie rule follow enabling order.
template <class T>
void RemoveFrom(std::vector<T*>& list, T& component) {
  auto it = std::find(list.begin(), list.end(), &component);
  if (it != list.end()) list.erase(it);
}

}  // namespace

void RenderScene::Add(MeshRenderer& component) { AddTo(_meshRenderers, component); }
void RenderScene::Remove(MeshRenderer& component) { RemoveFrom(_meshRenderers, component); }
void RenderScene::Add(Camera& component) { AddTo(_cameras, component); }
void RenderScene::Remove(Camera& component) { RemoveFrom(_cameras, component); }
void RenderScene::Add(Light& component) { AddTo(_lights, component); }
void RenderScene::Remove(Light& component) { RemoveFrom(_lights, component); }
void RenderScene::Add(BlobShadow& component) { AddTo(_blobShadows, component); }
void RenderScene::Remove(BlobShadow& component) { RemoveFrom(_blobShadows, component); }
void RenderScene::Add(LineRenderer& component) { AddTo(_lineRenderers, component); }
void RenderScene::Remove(LineRenderer& component) { RemoveFrom(_lineRenderers, component); }
void RenderScene::Add(SpriteRenderer& component) { AddTo(_spriteRenderers, component); }
void RenderScene::Remove(SpriteRenderer& component) { RemoveFrom(_spriteRenderers, component); }
void RenderScene::Add(ParticleSystem& component) { AddTo(_particleSystems, component); }
void RenderScene::Remove(ParticleSystem& component) { RemoveFrom(_particleSystems, component); }

Camera* RenderScene::ActiveCamera() const {
  Camera* best = nullptr;
  for (Camera* camera : _cameras) {
    // The strict comparison keeps the earlier camera on a tie: depths 0, 2, 2 select the second.
    // An empty list gives null.
    if (!best || camera->Depth() > best->Depth()) best = camera;
  }
  return best;
}

RenderScene::OverlayId RenderScene::AddOverlay(int order, std::function<void(GraphicsContext&)> draw) {
  const OverlayId id = _nextOverlay++;
  // upper_bound lands after equal orders: with 0, 10, 10 listed, a new 10 goes to the end and a 5
  // goes to index 1.
  auto after = std::upper_bound(_overlays.begin(), _overlays.end(), order,
                                [](int o, const Overlay& overlay) { return o < overlay.order; });
  _overlays.insert(after, Overlay{id, order, std::move(draw)});
  return id;
}

void RenderScene::RemoveOverlay(OverlayId id) {
  std::erase_if(_overlays, [id](const Overlay& overlay) { return overlay.id == id; });
}

void RenderScene::DrawOverlays(GraphicsContext& context) const {
  // The loop walks the vector itself, so a callback that changed the list would invalidate the
  // iteration.
  for (const Overlay& overlay : _overlays) overlay.draw(context);
}

}  // namespace engine
