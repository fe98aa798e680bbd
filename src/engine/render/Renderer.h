#pragma once

#include <memory>

#include "engine/scene/World.h"

namespace engine {

class GraphicsContext;
class RenderSettings;

/// What the last frame cost.
struct RenderStats {
  int drawCalls = 0;
  int instances = 0;
  int triangles = 0;
};

/// Draws the world in the Draw phase of every frame: the scene of the active
/// camera (meshes, blob shadows, lines, sprites, particles) over the sky,
/// lit by the enabled lights and fogged by RenderSettings, then the overlay
/// passes of RenderScene (the UI), into the attached graphics context.
/// Without a context it does nothing; headless runs never create one. Opaque
/// things sharing a mesh, texture and shading go out as one instanced draw.
class Renderer : public WorldService {
 public:
  explicit Renderer(World& world);
  ~Renderer() override;
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  /// Draws into `context` from now on; its GL resources go when the context
  /// goes or on Detach. Throws std::runtime_error when the shaders do not build.
  void Attach(GraphicsContext& context);
  void Detach();
  GraphicsContext* Context() const { return _context; }

  /// Draws one frame now (the Draw phase calls this); leaves it unpresented.
  void Render();

  RenderSettings& Settings() const;
  const RenderStats& LastFrameStats() const { return _stats; }

 private:
  struct Gpu;
  void ReleaseGpu();

  World& _world;
  World::SystemId _system = 0;
  GraphicsContext* _context = nullptr;
  unsigned _releaseId = 0;
  struct BuiltIns;
  std::unique_ptr<BuiltIns> _builtIns;
  std::unique_ptr<Gpu> _gpu;
  RenderStats _stats;
  long long _frame = 0;
};

}  // namespace engine
