#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace engine {

/// What a shape is to agents.
enum class NavMeshShapeRole {
  /// Ground: its faces flat enough to stand on become walkable.
  Walkable,
  /// Solid: nothing under, inside or on top of it is walkable, and agents keep
  /// their radius away from it.
  Obstacle,
};

/// The world-space input of a navigation mesh bake: shapes made of triangles,
/// each walkable ground or an obstacle.
class NavMeshGeometry {
 public:
  struct Shape {
    NavMeshShapeRole role;
    int firstTriangle;
    int triangleCount;
    glm::vec3 boundsMin;
    glm::vec3 boundsMax;
  };

  /// Adds one shape: triangles given by three indices into `vertices` each,
  /// placed by `toWorld`. Walkable faces count as up-facing when their
  /// corners turn counter-clockwise seen from above.
  void AddTriangles(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                    NavMeshShapeRole role, const glm::mat4& toWorld = glm::mat4(1.0f));
  /// A box of `size` centred on `center`, both in the space `toWorld` maps from.
  void AddBox(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size, NavMeshShapeRole role);
  /// A walkable rectangle in the local X-Z plane through `center`, facing +Y.
  void AddPlane(const glm::mat4& toWorld, glm::vec3 center, glm::vec2 size);

  bool Empty() const { return _shapes.empty(); }
  const std::vector<Shape>& Shapes() const { return _shapes; }
  /// x, y, z per vertex.
  const std::vector<float>& Vertices() const { return _vertices; }
  /// Three vertex indices per triangle.
  const std::vector<int>& Triangles() const { return _triangles; }

 private:
  std::vector<Shape> _shapes;
  std::vector<float> _vertices;
  std::vector<int> _triangles;
};

}  // namespace engine
