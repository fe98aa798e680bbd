/*
 * Checks and stores triangle geometry. Set tests the array sizes and indices before it changes a
 * member, so a rejected call leaves the old geometry and version in place. It then fills in
 * missing normals and uvs, measures the bounds and moves the arrays in.
 */
#include "engine/render/Mesh.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/geometric.hpp>

namespace engine {

Mesh::Mesh(std::string name) : Object(std::move(name)) {}

void Mesh::Set(std::vector<glm::vec3> positions, std::vector<glm::vec3> normals, std::vector<glm::vec2> uvs,
               std::vector<std::uint32_t> indices) {
  const std::size_t count = positions.size();
  if (!normals.empty() && normals.size() != count) {
    throw std::invalid_argument(
        fmt::format("mesh '{}': {} normals for {} positions", Name(), normals.size(), count));
  }
  if (!uvs.empty() && uvs.size() != count) {
    throw std::invalid_argument(fmt::format("mesh '{}': {} uvs for {} positions", Name(), uvs.size(), count));
  }
  if (indices.size() % 3 != 0) {
    throw std::invalid_argument(
        fmt::format("mesh '{}': {} indices do not make whole triangles", Name(), indices.size()));
  }
  // Must precede the normal computation, which looks up positions by these indices without a
  // check.
  for (std::size_t i = 0; i < indices.size(); ++i) {
    if (indices[i] >= count) {
      throw std::invalid_argument(fmt::format("mesh '{}': index {} at {} is past the {} positions", Name(),
                                              indices[i], i, count));
    }
  }
  if (normals.empty()) {
    // Area-weighted face normals summed per vertex: shared vertices come out smooth.
    normals.assign(count, glm::vec3(0.0f));
    for (std::size_t i = 0; i < indices.size(); i += 3) {
      const glm::vec3& a = positions[indices[i]];
      // The cross product is twice the triangle's area long; normalising it here would lose the
      // weighting.
      glm::vec3 face = glm::cross(positions[indices[i + 1]] - a, positions[indices[i + 2]] - a);
      for (std::size_t k = 0; k < 3; ++k) normals[indices[i + k]] += face;
    }
    for (glm::vec3& n : normals) {
      float length = glm::length(n);
      // A vertex in no triangle, or whose faces cancel out, sums to zero; dividing by that would
      // give NaN.
      n = length > 0.0f ? n / length : glm::vec3(0, 1, 0);
    }
  }
  if (uvs.empty()) uvs.assign(count, glm::vec2(0.0f));

  // Starting from a real point keeps the origin out of the bounds of a mesh that lies away from
  // it.
  _boundsMin = count ? positions[0] : glm::vec3(0.0f);
  _boundsMax = _boundsMin;
  for (const glm::vec3& p : positions) {
    _boundsMin = glm::min(_boundsMin, p);
    _boundsMax = glm::max(_boundsMax, p);
  }
  _positions = std::move(positions);
  _normals = std::move(normals);
  _uvs = std::move(uvs);
  _indices = std::move(indices);
  ++_version;
}

}  // namespace engine
