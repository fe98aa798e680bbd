#pragma once

#include <functional>
#include <vector>

#include "engine/scene/World.h"

namespace engine {

class BlobShadow;
class Camera;
class GraphicsContext;
class Light;
class LineRenderer;
class MeshRenderer;
class ParticleSystem;
class SpriteRenderer;

/// The drawable components of a world that are enabled on active objects, in
/// both the active and the persistent scene. Components add themselves when
/// enabled and leave when disabled; it is plain bookkeeping that headless runs
/// keep too, so cameras and particles work without a renderer.
class RenderScene : public WorldService {
 public:
  explicit RenderScene(World&) {}

  void Add(MeshRenderer& component);
  void Remove(MeshRenderer& component);
  void Add(Camera& component);
  void Remove(Camera& component);
  void Add(Light& component);
  void Remove(Light& component);
  void Add(BlobShadow& component);
  void Remove(BlobShadow& component);
  void Add(LineRenderer& component);
  void Remove(LineRenderer& component);
  void Add(SpriteRenderer& component);
  void Remove(SpriteRenderer& component);
  void Add(ParticleSystem& component);
  void Remove(ParticleSystem& component);

  const std::vector<MeshRenderer*>& MeshRenderers() const { return _meshRenderers; }
  const std::vector<Camera*>& Cameras() const { return _cameras; }
  const std::vector<Light*>& Lights() const { return _lights; }
  const std::vector<BlobShadow*>& BlobShadows() const { return _blobShadows; }
  const std::vector<LineRenderer*>& LineRenderers() const { return _lineRenderers; }
  const std::vector<SpriteRenderer*>& SpriteRenderers() const { return _spriteRenderers; }
  const std::vector<ParticleSystem*>& ParticleSystems() const { return _particleSystems; }

  /// The enabled camera with the highest depth; the earliest enabled wins a tie.
  Camera* ActiveCamera() const;

  using OverlayId = unsigned;
  /// Adds a pass the renderer runs after the scene every frame, with the
  /// context current, its framebuffer bound and the viewport covering it
  /// (the UI draws this way). Passes run by ascending `order`, ties in the
  /// order they were added; a pass must not add or remove passes.
  OverlayId AddOverlay(int order, std::function<void(GraphicsContext&)> draw);
  void RemoveOverlay(OverlayId id);
  /// Runs the overlay passes; the renderer calls it at the end of its frame.
  void DrawOverlays(GraphicsContext& context) const;

 private:
  struct Overlay {
    OverlayId id;
    int order;
    std::function<void(GraphicsContext&)> draw;
  };

  std::vector<MeshRenderer*> _meshRenderers;
  std::vector<Camera*> _cameras;
  std::vector<Light*> _lights;
  std::vector<BlobShadow*> _blobShadows;
  std::vector<LineRenderer*> _lineRenderers;
  std::vector<SpriteRenderer*> _spriteRenderers;
  std::vector<ParticleSystem*> _particleSystems;
  std::vector<Overlay> _overlays;  // by order
  OverlayId _nextOverlay = 1;
};

}  // namespace engine
