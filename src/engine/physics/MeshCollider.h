#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

/// Static level geometry made of triangles. It never attaches to a
/// Rigidbody: it stays static even under one, though it follows its
/// transform when code moves it.
class MeshCollider final : public Collider {
 public:
  /// Takes a copy of the triangles: three indices into `vertices` each,
  /// vertices in the object's local space (offset by Center()). Throws
  /// std::invalid_argument naming the object for a count that is no multiple
  /// of three or an index out of range.
  void SetTriangles(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices);
  const std::vector<glm::vec3>& Vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& Indices() const { return _indices; }

 protected:
  std::unique_ptr<btCollisionShape> MakeShape(glm::vec3 scale) const override;
  glm::vec3 ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const override;
  bool CanMove() const override { return false; }

 private:
  std::vector<glm::vec3> _vertices;
  std::vector<std::uint32_t> _indices;
};

}  // namespace engine
