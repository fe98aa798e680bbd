#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace engine {

/// The built-in shapes. Sizes follow the usual engine conventions: box 1x1x1,
/// sphere 1 across, capsule and cylinder 2 tall and 1 across, cone 1 tall with
/// a base 1 across, plane 10x10 facing +Y, quad 1x1 facing -Z; all centred on
/// the origin.
SE_ENUM(PrimitiveMesh, Box, Sphere, Capsule, Cylinder, Cone, Plane, Quad)

/// Triangle geometry: positions, normals, texture coordinates and indices.
/// Plain data, usable without a GPU; the renderer uploads it when it first
/// draws it and again after a change. A triangle's front is the side that
/// cross(b - a, c - a) points to.
class Mesh : public Object {
 public:
  explicit Mesh(std::string name = "Mesh");
  static std::unique_ptr<Mesh> CreatePrimitive(PrimitiveMesh kind);

  /// Replaces the geometry. `normals` and `uvs` are either empty or one per
  /// position; empty normals are computed from the faces. Throws
  /// std::invalid_argument naming the mesh for mismatched sizes or an index
  /// out of range.
  void Set(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
           std::vector<std::uint32_t> indices);

  const std::vector<glm::vec3>& Positions() const { return _positions; }
  const std::vector<glm::vec3>& Normals() const { return _normals; }
  const std::vector<glm::vec2>& Uvs() const { return _uvs; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }

  /// Local axis-aligned bounds (both zero for an empty mesh).
  glm::vec3 BoundsMin() const { return _boundsMin; }
  glm::vec3 BoundsMax() const { return _boundsMax; }

  /// Grows on every change, so the renderer knows to upload again.
  std::uint32_t Version() const { return _version; }

 private:
  std::vector<glm::vec3> _positions;
  std::vector<glm::vec3> _normals;
  std::vector<glm::vec2> _uvs;
  std::vector<std::uint32_t> _indices;
  glm::vec3 _boundsMin{0.0f};
  glm::vec3 _boundsMax{0.0f};
  std::uint32_t _version = 1;
};

}  // namespace engine
