/*
 * Collects shapes as world-space triangles in shared vertex and index arrays, with one record per
 * shape holding its role, triangle range and bounds. Boxes and planes build their corners locally
 * and pass through AddTriangles, which checks, transforms and appends them. The baker relies on
 * each shape's triangles being contiguous.
 */
#include "engine/navigation/NavMeshGeometry.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine {

namespace {

// Corner c of a unit box has x = bit 0, y = bit 1, z = bit 2; faces wind outwards.
constexpr std::array<std::uint32_t, 36> kBoxTriangles = {
    2, 6, 7, 2, 7, 3,  // +Y
    0, 1, 5, 0, 5, 4,  // -Y
    0, 4, 6, 0, 6, 2,  // -X
    1, 3, 7, 1, 7, 5,  // +X
    0, 2, 3, 0, 3, 1,  // -Z
    4, 5, 7, 4, 7, 6,  // +Z
};

// Wound so that the face normal points to +Y for the corner order used in AddPlane.
constexpr std::array<std::uint32_t, 6> kQuadTriangles = {0, 1, 2, 0, 2, 3};

}  // namespace

void NavMeshGeometry::AddTriangles(std::span<const glm::vec3> vertices, std::span<const std::uint32_t> indices,
                                   NavMeshShapeRole role, const glm::mat4& toWorld) {
  // All input is checked before anything is appended, so a throw leaves the collected geometry
  // unchanged.
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument(fmt::format("navigation geometry: {} indices do not make whole triangles", indices.size()));
  }
  for (std::uint32_t index : indices) {
    if (index >= vertices.size()) {
      throw std::invalid_argument(
          fmt::format("navigation geometry: index {} past the {} vertices of the shape", index, vertices.size()));
    }
  }
  if (indices.empty()) return;

  // Taken before the vertices are appended: with 8 vertices already stored, index 2 of the new
  // shape becomes 10.
  const int base = static_cast<int>(_vertices.size() / 3);
  Shape shape{role, static_cast<int>(_triangles.size() / 3), static_cast<int>(indices.size() / 3), glm::vec3(0.0f),
              glm::vec3(0.0f)};
  for (std::size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3 p = glm::vec3(toWorld * glm::vec4(vertices[i], 1.0f));
    // The first vertex seeds the bounds. Every vertex passed counts, even one that no triangle
    // uses.
    shape.boundsMin = i == 0 ? p : glm::min(shape.boundsMin, p);
    shape.boundsMax = i == 0 ? p : glm::max(shape.boundsMax, p);
    _vertices.insert(_vertices.end(), {p.x, p.y, p.z});
  }
  // A mirroring placement turns faces inside out; swap two corners to keep them facing out.
  const bool mirrored = glm::determinant(glm::mat3(toWorld)) < 0.0f;
  for (std::size_t i = 0; i < indices.size(); i += 3) {
    const int a = base + static_cast<int>(indices[i]);
    const int b = base + static_cast<int>(indices[i + 1]);
    const int c = base + static_cast<int>(indices[i + 2]);
    _triangles.insert(_triangles.end(), {a, mirrored ? c : b, mirrored ? b : c});
  }
  _shapes.push_back(shape);
}

void NavMeshGeometry::AddBox(const glm::mat4& toWorld, glm::vec3 center, glm::vec3 size, NavMeshShapeRole role) {
  std::array<glm::vec3, 8> corners;
  const glm::vec3 half = size * 0.5f;
  for (std::size_t c = 0; c < corners.size(); ++c) {
    // Bits of c choose the sides: corner 5 is binary 101, so +x, -y, +z. kBoxTriangles depends on
    // this numbering.
    corners[c] = center + glm::vec3((c & 1) ? half.x : -half.x, (c & 2) ? half.y : -half.y, (c & 4) ? half.z : -half.z);
  }
  AddTriangles(corners, kBoxTriangles, role, toWorld);
}

void NavMeshGeometry::AddPlane(const glm::mat4& toWorld, glm::vec3 center, glm::vec2 size) {
  const glm::vec2 half = size * 0.5f;
  const std::array<glm::vec3, 4> corners = {
      center + glm::vec3(-half.x, 0.0f, -half.y),
      center + glm::vec3(-half.x, 0.0f, half.y),
      center + glm::vec3(half.x, 0.0f, half.y),
      center + glm::vec3(half.x, 0.0f, -half.y),
  };
  AddTriangles(corners, kQuadTriangles, NavMeshShapeRole::Walkable, toWorld);
}

}  // namespace engine
