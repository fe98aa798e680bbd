#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/render/Mesh.h"

namespace engine {

class Camera;
class Material;
class RenderScene;
class Texture;

namespace render_detail {

/// Per-instance data as the mesh shader reads it.
struct InstanceData {
  glm::mat4 model;
  glm::vec4 color;
};

/// Instances [first, first + count) drawn with one mesh, texture and shading.
struct DrawBatch {
  const Mesh* mesh = nullptr;
  const Texture* texture = nullptr;  // null: plain colour
  bool unlit = false;
  bool doubleSided = false;
  std::uint32_t first = 0;
  std::uint32_t count = 0;
};

struct LineVertex {
  glm::vec3 position;
  glm::vec4 color;
};

/// What the renderer's own shapes and pictures are, for the list to refer to.
struct BuiltIns {
  std::array<const Mesh*, 7> primitives{};  // by PrimitiveMesh
  const Material* defaultMaterial = nullptr;
  const Texture* softDot = nullptr;         // blob shadows and untextured particles
  const Texture* ring = nullptr;            // untextured sprites of the ring shape
};

/// One frame's drawing, worked out on the CPU: instances grouped into batches
/// in draw order. Opaque batches are grouped by mesh, texture and shading;
/// transparent things (transparent materials, sprites, particles) come back
/// to front. Objects outside the camera's view are left out. Storage is kept
/// between frames, so a steady scene allocates nothing.
class DrawList {
 public:
  void Build(const RenderScene& scene, const Camera& camera, const BuiltIns& builtIns);

  const std::vector<InstanceData>& Instances() const { return _instances; }
  const std::vector<DrawBatch>& Opaque() const { return _opaque; }
  const std::vector<DrawBatch>& Shadows() const { return _shadows; }
  const std::vector<DrawBatch>& Transparent() const { return _transparent; }
  const std::vector<LineVertex>& LineVertices() const { return _lineVertices; }
  const std::vector<std::uint32_t>& LineIndices() const { return _lineIndices; }

 private:
  struct Item {
    const Mesh* mesh;
    const Texture* texture;
    bool unlit;
    bool doubleSided;
    float depth;           // distance along the view; transparent order
    std::uint32_t order;   // keeps sorting deterministic
    std::uint32_t first;   // into _staging
    std::uint32_t count;
  };

  bool Visible(glm::vec3 centre, float radius) const;
  void AddMeshRenderers(const RenderScene& scene, const BuiltIns& builtIns);
  void AddShadows(const RenderScene& scene, const BuiltIns& builtIns);
  void AddSprites(const RenderScene& scene, const BuiltIns& builtIns);
  void AddParticles(const RenderScene& scene, const BuiltIns& builtIns);
  void AddLines(const RenderScene& scene);
  std::uint32_t Stage(const InstanceData& instance);
  // Sorts items and copies their instances from staging in that order, merging neighbours.
  void Emit(std::vector<Item>& items, std::vector<DrawBatch>& batches, bool backToFront);

  glm::vec3 _cameraPosition{0.0f};
  glm::vec3 _cameraForward{0.0f, 0.0f, 1.0f};
  glm::quat _cameraRotation{1.0f, 0.0f, 0.0f, 0.0f};
  std::array<glm::vec4, 6> _frustum{};

  std::vector<InstanceData> _staging;
  std::vector<Item> _opaqueItems;
  std::vector<Item> _transparentItems;
  std::vector<Item> _shadowItems;
  std::vector<std::pair<float, std::uint32_t>> _particleOrder;

  std::vector<InstanceData> _instances;
  std::vector<DrawBatch> _opaque;
  std::vector<DrawBatch> _shadows;
  std::vector<DrawBatch> _transparent;
  std::vector<LineVertex> _lineVertices;
  std::vector<std::uint32_t> _lineIndices;
};

}  // namespace render_detail
}  // namespace engine
