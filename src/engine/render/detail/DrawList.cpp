/*
 * Turns a scene and a camera into one frame's instances, batches and line vertices, without
 * calling GL. Build notes the camera's pose and view planes, then the Add methods put instance
 * data into _staging and push items that refer to it by index. Emit sorts each list of items,
 * copies their instances into _instances in that order and merges neighbours that can be drawn
 * together, so a batch is one unbroken run. Lines take a shorter path, straight into vertex and
 * index lists of their own.
 */
#include "engine/render/detail/DrawList.h"

#include <algorithm>
#include <tuple>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderScene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/detail/ColorVec.h"
#include "engine/scene/GameObject.h"

namespace engine::render_detail {
namespace {

// Blob shadows float this high over the ground so they never fight it for depth.
constexpr float kShadowLift = 0.02f;

// The first three columns are the model's axes, and their lengths its scales. Taking the largest,
// 3 for a scale of (1, 3, 2), keeps a bounding sphere big enough under uneven scaling.
float LargestScale(const glm::mat4& m) {
  return std::max({glm::length(glm::vec3(m[0])), glm::length(glm::vec3(m[1])), glm::length(glm::vec3(m[2]))});
}

// A horizontal disc of the given radius: the built-in quad faces -Z, turned to face up.
glm::mat4 GroundDisc(glm::vec3 centre, float radius) {
  // Applied right to left: the quad is scaled to the disc's diameter, turned so that (0, 0, -1)
  // becomes (0, 1, 0), then moved into place.
  glm::mat4 m = glm::translate(glm::mat4(1.0f), centre);
  m = glm::rotate(m, glm::radians(90.0f), glm::vec3(1, 0, 0));
  return glm::scale(m, glm::vec3(2.0f * radius, 2.0f * radius, 1.0f));
}

}  // namespace

void DrawList::Build(const RenderScene& scene, const Camera& camera, const BuiltIns& builtIns) {
  _cameraPosition = camera.transform().Position();
  _cameraForward = camera.transform().Forward();
  _cameraRotation = camera.transform().Rotation();
  glm::mat4 vp = camera.ProjectionMatrix() * camera.ViewMatrix();
  for (int i = 0; i < 3; ++i) {
    // glm stores columns, so row i of the matrix is gathered across all four of them.
    glm::vec4 row(vp[0][i], vp[1][i], vp[2][i], vp[3][i]);
    glm::vec4 w(vp[0][3], vp[1][3], vp[2][3], vp[3][3]);
    // A point is in view when -w <= x <= w in clip space, and likewise for y and z. Each pair of
    // planes is one such test, positive on the inner side: w + x >= 0 and w - x >= 0.
    _frustum[static_cast<std::size_t>(2 * i)] = w + row;
    _frustum[static_cast<std::size_t>(2 * i + 1)] = w - row;
  }
  // With normals of length 1 a plane gives distances in world units, which Visible can compare
  // with a radius.
  for (glm::vec4& plane : _frustum) plane /= glm::length(glm::vec3(plane));

  // Items hold indices into _staging, so it and the item lists must be emptied together.
  _staging.clear();
  _opaqueItems.clear();
  _transparentItems.clear();
  _shadowItems.clear();
  _instances.clear();
  _opaque.clear();
  _shadows.clear();
  _transparent.clear();

  AddMeshRenderers(scene, builtIns);
  AddShadows(scene, builtIns);
  AddSprites(scene, builtIns);
  AddParticles(scene, builtIns);
  AddLines(scene);

  // All three calls append to the same _instances: opaque first, then shadows, then transparent.
  // Each batch's first counts from the start of that shared list.
  Emit(_opaqueItems, _opaque, false);
  Emit(_shadowItems, _shadows, false);
  Emit(_transparentItems, _transparent, true);
}

// Drops a sphere only if it lies wholly behind one plane: with radius 2, a centre 1.5 behind is
// kept and one 2.5 behind is dropped. A sphere just outside a corner of the view may still pass,
// which costs a draw but loses nothing.
bool DrawList::Visible(glm::vec3 centre, float radius) const {
  for (const glm::vec4& plane : _frustum) {
    if (glm::dot(glm::vec3(plane), centre) + plane.w < -radius) return false;
  }
  return true;
}

// Returns an index, not a pointer, because the vector may move its storage as it grows.
std::uint32_t DrawList::Stage(const InstanceData& instance) {
  _staging.push_back(instance);
  return static_cast<std::uint32_t>(_staging.size() - 1);
}

void DrawList::AddMeshRenderers(const RenderScene& scene, const BuiltIns& builtIns) {
  for (const MeshRenderer* renderer : scene.MeshRenderers()) {
    const Mesh* mesh = renderer->GetMesh();
    if (!mesh) mesh = builtIns.primitives[static_cast<std::size_t>(renderer->Primitive())];
    if (mesh->Indices().empty()) continue;
    const Material* material = renderer->GetMaterial() ? renderer->GetMaterial() : builtIns.defaultMaterial;
    const glm::mat4& model = renderer->transform().LocalToWorld();
    glm::vec3 centre = glm::vec3(model * glm::vec4(0.5f * (mesh->BoundsMin() + mesh->BoundsMax()), 1.0f));
    // Half the diagonal of the bounds encloses the mesh however it is turned. A 2x2x2 box has
    // radius 1.73, or about 5.2 at scale 3.
    float radius = 0.5f * glm::length(mesh->BoundsMax() - mesh->BoundsMin()) * LargestScale(model);
    if (!Visible(centre, radius)) continue;
    Item item{mesh,
              material->GetTexture(),
              material->Unlit(),
              false,
              glm::dot(centre - _cameraPosition, _cameraForward),
              0,
              Stage({model, ToVec4(material->GetColor())}),
              1};
    auto& items = material->Transparent() ? _transparentItems : _opaqueItems;
    // Its place in the list it joins, which settles ties in Emit.
    item.order = static_cast<std::uint32_t>(items.size());
    items.push_back(item);
  }
}

void DrawList::AddShadows(const RenderScene& scene, const BuiltIns& builtIns) {
  const Mesh* quad = builtIns.primitives[static_cast<std::size_t>(PrimitiveMesh::Quad)];
  for (const BlobShadow* shadow : scene.BlobShadows()) {
    float opacity = shadow->OpacityAtHeight();
    if (opacity <= 0.0f || shadow->Radius() <= 0.0f) continue;
    glm::vec3 position = shadow->transform().Position();
    // The shadow lies on the ground below the object, whatever the object's own height.
    glm::vec3 centre(position.x, shadow->GroundHeight() + kShadowLift, position.z);
    if (!Visible(centre, shadow->Radius())) continue;
    // Depth stays 0, as shadows are not sorted by it. They share mesh, texture and shading, so
    // Emit merges them into one batch.
    _shadowItems.push_back({quad, builtIns.softDot, true, true, 0.0f, static_cast<std::uint32_t>(_shadowItems.size()),
                            Stage({GroundDisc(centre, shadow->Radius()), glm::vec4(0, 0, 0, opacity)}), 1});
  }
}

void DrawList::AddSprites(const RenderScene& scene, const BuiltIns& builtIns) {
  const Mesh* quad = builtIns.primitives[static_cast<std::size_t>(PrimitiveMesh::Quad)];
  for (const SpriteRenderer* sprite : scene.SpriteRenderers()) {
    const Transform& t = sprite->transform();
    glm::mat4 model;
    if (sprite->Billboard()) {
      // Turned like the camera, the quad (facing -Z) faces the camera.
      glm::vec3 scale = t.LossyScale();
      // Takes the sprite's position and scale but not its own rotation, which the camera's
      // replaces.
      model = glm::translate(glm::mat4(1.0f), t.Position()) * glm::mat4_cast(_cameraRotation) *
              glm::scale(glm::mat4(1.0f), glm::vec3(scale.x * sprite->Size().x, scale.y * sprite->Size().y, 1.0f));
    } else {
      model = t.LocalToWorld() * glm::scale(glm::mat4(1.0f), glm::vec3(sprite->Size(), 1.0f));
    }
    glm::vec3 centre(model[3]);
    // Half the diagonal of a unit quad is about 0.71, so 0.75 leaves a small margin.
    if (!Visible(centre, 0.75f * LargestScale(model))) continue;
    const Texture* texture = sprite->GetTexture();
    // Other untextured sprites keep a null texture and are drawn in plain colour.
    if (!texture && sprite->Shape() == SpriteShape::Ring) texture = builtIns.ring;
    _transparentItems.push_back({quad, texture, true, true,
                                 glm::dot(centre - _cameraPosition, _cameraForward),
                                 static_cast<std::uint32_t>(_transparentItems.size()),
                                 Stage({model, ToVec4(sprite->GetColor())}), 1});
  }
}

void DrawList::AddParticles(const RenderScene& scene, const BuiltIns& builtIns) {
  const Mesh* quad = builtIns.primitives[static_cast<std::size_t>(PrimitiveMesh::Quad)];
  const glm::mat4 facing = glm::mat4_cast(_cameraRotation);
  for (const ParticleSystem* system : scene.ParticleSystems()) {
    const auto& particles = system->Particles();
    if (particles.empty()) continue;
    // Back to front within the system; the system as a whole sorts by its mean depth.
    _particleOrder.clear();
    float depthSum = 0.0f;
    for (std::uint32_t i = 0; i < particles.size(); ++i) {
      float depth = glm::dot(particles[i].position - _cameraPosition, _cameraForward);
      depthSum += depth;
      _particleOrder.emplace_back(depth, i);
    }
    // Farthest first; equal depths fall back to the index, so the order is the same on each run.
    std::sort(_particleOrder.begin(), _particleOrder.end(),
              [](const auto& a, const auto& b) { return a.first > b.first || (a.first == b.first && a.second < b.second); });
    // Noted before staging, as the item covers one run: with 40 instances already staged, 3
    // particles take 40 to 42. Nothing else may be staged in between.
    auto first = static_cast<std::uint32_t>(_staging.size());
    for (const auto& [depth, index] : _particleOrder) {
      const auto& p = particles[index];
      float size = system->SizeOf(p);
      glm::mat4 model = glm::translate(glm::mat4(1.0f), p.position) * facing *
                        glm::scale(glm::mat4(1.0f), glm::vec3(size, size, 1.0f));
      Stage({model, ToVec4(system->ColorOf(p))});
    }
    const Texture* texture = system->GetTexture() ? system->GetTexture() : builtIns.softDot;
    // Particles at depths 4, 6 and 8 sort as one item at 6, so a sprite at 5 is drawn over all of
    // them, even the one at 4.
    _transparentItems.push_back({quad, texture, true, true, depthSum / static_cast<float>(particles.size()),
                                 static_cast<std::uint32_t>(_transparentItems.size()), first,
                                 static_cast<std::uint32_t>(particles.size())});
  }
}

void DrawList::AddLines(const RenderScene& scene) {
  _lineVertices.clear();
  _lineIndices.clear();
  for (const LineRenderer* line : scene.LineRenderers()) {
    const std::size_t count = line->PointCount();
    if (count < 2 || line->Width() <= 0.0f) continue;
    // A loop visits its first point again to close: 4 points give 5 stops, 10 vertices and 4
    // quads.
    const std::size_t total = line->Loop() ? count + 1 : count;
    const glm::vec4 color = ToVec4(line->GetColor());
    const float half = 0.5f * line->Width();
    auto point = [&](std::size_t i) { return line->WorldPoint(i % count); };
    for (std::size_t i = 0; i < total; ++i) {
      glm::vec3 p = point(i);
      // The tangent spans both neighbours, so the band bends without gaps at joints.
      glm::vec3 before = i > 0 ? point(i - 1) : (line->Loop() ? point(count - 1) : p);
      // In a loop the last stop is point 0 again and gets the same neighbours as the first, so the
      // two ends meet exactly.
      glm::vec3 after = i + 1 < total ? point(i + 1) : (line->Loop() ? point(1) : p);
      glm::vec3 tangent = after - before;
      // At right angles to both the line and the direction to the camera, so the band turns its
      // flat side to the viewer.
      glm::vec3 side = glm::cross(tangent, _cameraPosition - p);
      float length = glm::length(side);
      // The cross product vanishes where the line points straight at the camera or the neighbours
      // coincide; a fixed sideways step then avoids dividing by zero.
      side = length > 1e-6f ? side * (half / length) : glm::vec3(half, 0, 0);
      auto base = static_cast<std::uint32_t>(_lineVertices.size());
      _lineVertices.push_back({p - side, color});
      _lineVertices.push_back({p + side, color});
      // Two triangles join the previous pair of vertices to this one: at the second stop of the
      // first line, 0 1 3 and 0 3 2.
      if (i > 0) _lineIndices.insert(_lineIndices.end(), {base - 2, base - 1, base + 1, base - 2, base + 1, base});
    }
  }
}

void DrawList::Emit(std::vector<Item>& items, std::vector<DrawBatch>& batches, bool backToFront) {
  if (backToFront) {
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      return a.depth > b.depth || (a.depth == b.depth && a.order < b.order);
    });
  } else {
    // Ids rather than addresses, so the order is the same run after run.
    auto key = [](const Item& i) {
      // Puts items that can share a batch next to each other. The order comes last and makes each
      // key unique, since std::sort does not keep equal items in place. Double-sidedness is left
      // out because it is the same throughout each list sorted this way.
      return std::make_tuple(i.unlit, i.texture ? i.texture->InstanceId() : 0, i.mesh->InstanceId(), i.order);
    };
    std::sort(items.begin(), items.end(), [&key](const Item& a, const Item& b) { return key(a) < key(b); });
  }
  for (const Item& item : items) {
    auto first = static_cast<std::uint32_t>(_instances.size());
    _instances.insert(_instances.end(), _staging.begin() + item.first, _staging.begin() + item.first + item.count);
    if (!batches.empty()) {
      DrawBatch& last = batches.back();
      if (last.mesh == item.mesh && last.texture == item.texture && last.unlit == item.unlit &&
          last.doubleSided == item.doubleSided) {
        // The item's instances were just appended right behind the last batch's, so a larger count
        // covers them. Opaque items A, A, B become two batches; transparent A, B, A stay three, as
        // their order must hold.
        last.count += item.count;
        continue;
      }
    }
    batches.push_back({item.mesh, item.texture, item.unlit, item.doubleSided, first, item.count});
  }
}

}  // namespace engine::render_detail
