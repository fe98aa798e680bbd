/*
 * Gives a collider the form of a triangle mesh. SetTriangles checks and copies the triangles;
 * MakeShape scales them into a Bullet mesh, and the nearest-point query scans the same copy,
 * triangle by triangle.
 */
#include "engine/physics/MeshCollider.h"

#include <limits>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include <btBulletCollisionCommon.h>

#include "engine/content/ClassRegistry.h"
#include "engine/physics/detail/BulletBridge.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// A triangle mesh shape that owns the triangles it reads.
class OwnedMeshShape final : public btBvhTriangleMeshShape {
 public:
  // The base stores the bare pointer and is built before _mesh, so the pointer is read while the
  // parameter still owns the triangles, and ownership moves afterwards.
  explicit OwnedMeshShape(std::unique_ptr<btTriangleMesh> mesh)
      : btBvhTriangleMeshShape(mesh.get(), true), _mesh(std::move(mesh)) {}

 private:
  std::unique_ptr<btTriangleMesh> _mesh;
};

// The point of triangle abc nearest to p (Ericson, Real-Time Collision Detection, 5.1.5).
glm::vec3 ClosestOnTriangle(glm::vec3 p, glm::vec3 a, glm::vec3 b, glm::vec3 c) {
  glm::vec3 ab = b - a;
  glm::vec3 ac = c - a;
  glm::vec3 ap = p - a;
  float d1 = glm::dot(ab, ap);
  float d2 = glm::dot(ac, ap);
  // The tests go corner, edge, then interior, and the first region that holds p decides.
  if (d1 <= 0 && d2 <= 0) return a;
  glm::vec3 bp = p - b;
  float d3 = glm::dot(ab, bp);
  float d4 = glm::dot(ac, bp);
  if (d3 >= 0 && d4 <= d3) return b;
  float vc = d1 * d4 - d3 * d2;
  // With a (0,0,0), b (4,0,0), c (0,4,0) and p (2,-1,0), d1 is 8, d3 is -8 and vc is -64, so the
  // result lies 8/16 along ab, at (2,0,0).
  if (vc <= 0 && d1 >= 0 && d3 <= 0) return a + ab * (d1 / (d1 - d3));
  glm::vec3 cp = p - c;
  float d5 = glm::dot(ab, cp);
  float d6 = glm::dot(ac, cp);
  if (d6 >= 0 && d5 <= d6) return c;
  float vb = d5 * d2 - d1 * d6;
  if (vb <= 0 && d2 >= 0 && d6 <= 0) return a + ac * (d2 / (d2 - d6));
  float va = d3 * d6 - d5 * d4;
  if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) return b + (c - b) * ((d4 - d3) / ((d4 - d3) + (d5 - d6)));
  // Here p projects inside the triangle. For p (1,1,5) over the same corners va, vb and vc are
  // 128, 64 and 64, giving (1,1,0).
  float denominator = 1.0f / (va + vb + vc);
  return a + ab * (vb * denominator) + ac * (vc * denominator);
}

}  // namespace

// Its triangles come from code: the level's geometry.
SE_CLASS(MeshCollider, Collider);

void MeshCollider::SetTriangles(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices) {
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument(fmt::format("MeshCollider on '{}': {} indices do not make whole triangles",
                                            gameObject().Name(), indices.size()));
  }
  // All indices are checked before anything is stored, so a throw leaves the former triangles in
  // place.
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= vertices.size()) {
      throw std::invalid_argument(fmt::format("MeshCollider on '{}': index {} at {} is past the {} vertices",
                                              gameObject().Name(), indices[i], i, vertices.size()));
    }
  }
  _vertices.assign(vertices.begin(), vertices.end());
  _indices.assign(indices.begin(), indices.end());
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::MakeShape(glm::vec3 scale) const {
  // Without triangles there is nothing to build a tree from; the empty shape collides with
  // nothing.
  if (_indices.empty()) return std::make_unique<btEmptyShape>();
  auto mesh = std::make_unique<btTriangleMesh>();
  for (std::size_t i = 0; i < _indices.size(); i += 3) {
    mesh->addTriangle(ToBullet(_vertices[_indices[i]] * scale), ToBullet(_vertices[_indices[i + 1]] * scale),
                      ToBullet(_vertices[_indices[i + 2]] * scale));
  }
  return std::make_unique<OwnedMeshShape>(std::move(mesh));
}

glm::vec3 MeshCollider::ClosestPointInShape(glm::vec3 point, glm::vec3 scale) const {
  // Remains the answer when there are no triangles.
  glm::vec3 nearest = point;
  float best = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < _indices.size(); i += 3) {
    glm::vec3 candidate = ClosestOnTriangle(point, _vertices[_indices[i]] * scale, _vertices[_indices[i + 1]] * scale,
                                            _vertices[_indices[i + 2]] * scale);
    glm::vec3 d = candidate - point;
    // Squared distances order the same way and save a square root.
    float distance = glm::dot(d, d);
    if (distance < best) {
      best = distance;
      nearest = candidate;
    }
  }
  return nearest;
}

}  // namespace engine
