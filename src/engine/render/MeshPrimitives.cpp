// The built-in shapes of Mesh::CreatePrimitive.
#include <cmath>
#include <stdexcept>
#include <numbers>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "engine/render/Mesh.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Low enough for the low-poly look and for phones, high enough to read as round.
constexpr int kSegments = 20;
// Must be even: AddRoundBody takes row kRings / 2 as the equator, which is 6 of 12, at phi = pi /
// 2.
constexpr int kRings = 12;

// Collects vertices and triangles for one shape. Vertices come first, since triangles refer to
// them by index, and Finish moves the arrays out, so a Builder makes a single mesh.
class Builder {
 public:
  // Appends to all three arrays at once, which keeps them the equal length Mesh::Set demands, and
  // returns the index to use in Triangle and Quad.
  std::uint32_t Vertex(glm::vec3 position, glm::vec3 normal, glm::vec2 uv) {
    _positions.push_back(position);
    _normals.push_back(normal);
    _uvs.push_back(uv);
    return static_cast<std::uint32_t>(_positions.size() - 1);
  }

  // Winds the triangle so its front faces `outward`; drops degenerate ones (sphere poles).
  void Triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, glm::vec3 outward) {
    glm::vec3 face = glm::cross(_positions[b] - _positions[a], _positions[c] - _positions[a]);
    // Compares the squared length, so the cut is a cross product shorter than 1e-6. A plain zero
    // test would miss the lower pole, where sin(kPi) in floats is not exactly 0.
    if (glm::dot(face, face) < 1e-12f) return;
    // Only the sign matters, so `outward` may be a rough direction of any length.
    if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
    _indices.insert(_indices.end(), {a, b, c});
  }

  // Takes the corners in order around the edge and splits along a-c. Each half is wound and tested
  // alone, so where two corners meet at a pole one triangle is dropped and the other stays.
  void Quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, glm::vec3 outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
  }

  glm::vec3 NormalOf(std::uint32_t index) const { return _normals[index]; }

  std::unique_ptr<Mesh> Finish(PrimitiveMesh kind) {
    auto mesh = std::make_unique<Mesh>(std::string(EnumName(kind)));
    mesh->Set(std::move(_positions), std::move(_normals), std::move(_uvs), std::move(_indices));
    return mesh;
  }

 private:
  std::vector<glm::vec3> _positions;
  std::vector<glm::vec3> _normals;
  std::vector<glm::vec2> _uvs;
  std::vector<std::uint32_t> _indices;
};

// A flat rectangle centred on `centre`, spanned by half-extents `u` (texture
// right) and `v` (texture up) as seen from its front. The world is seen
// left-handed (+X right, +Y up, +Z away from the viewer), so the front is cross(v, u).
void AddFace(Builder& b, glm::vec3 centre, glm::vec3 u, glm::vec3 v) {
  // For the box's +X face, v = (0, h, 0) and u = (0, 0, h) give cross(v, u) = (h * h, 0, 0), which
  // normalises to +X.
  glm::vec3 normal = glm::normalize(glm::cross(v, u));
  // Each face gets four vertices of its own: sharing corners between box faces would force one
  // normal on them and blur the hard edges.
  std::uint32_t i0 = b.Vertex(centre - u - v, normal, {0, 0});
  std::uint32_t i1 = b.Vertex(centre + u - v, normal, {1, 0});
  std::uint32_t i2 = b.Vertex(centre + u + v, normal, {1, 1});
  std::uint32_t i3 = b.Vertex(centre - u + v, normal, {0, 1});
  b.Quad(i0, i1, i2, i3, normal);
}

// A latitude-longitude sphere of radius 0.5 whose upper half is raised and
// lower half lowered by `stretch`: 0 gives a sphere, 0.5 the capsule.
void AddRoundBody(Builder& b, float stretch) {
  const float radius = 0.5f;
  std::vector<std::uint32_t> previous;
  std::vector<std::uint32_t> ring;
  // The equator ring is emitted twice (once per half) so the band between them is the capsule's side.
  const int rows = stretch > 0.0f ? kRings + 1 : kRings;
  for (int row = 0; row <= rows; ++row) {
    // With a stretch, row 6 is latitude 6 raised and row 7 is latitude 6 again, lowered; from
    // there latitude trails row by one, so row 13 ends at latitude 12, the pole. For the capsule
    // the two equator rings sit at y = 0.5 and -0.5, and the poles at 1 and -1.
    const int latitude = stretch > 0.0f && row > kRings / 2 ? row - 1 : row;
    const float phi = kPi * static_cast<float>(latitude) / static_cast<float>(kRings);
    const float offset = row <= kRings / 2 ? stretch : -stretch;
    ring.clear();
    // Runs one past the last segment: the 21st vertex repeats the first position with u = 1,
    // otherwise the closing strip would run the texture backwards from 0.95 to 0.
    for (int seg = 0; seg <= kSegments; ++seg) {
      const float theta = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(kSegments);
      glm::vec3 normal(std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta));
      glm::vec2 uv(static_cast<float>(seg) / kSegments, 1.0f - static_cast<float>(row) / static_cast<float>(rows));
      ring.push_back(b.Vertex(normal * radius + glm::vec3(0, offset, 0), normal, uv));
    }
    if (!previous.empty()) {
      for (int seg = 0; seg < kSegments; ++seg) {
        auto s = static_cast<std::size_t>(seg);
        // The normals of two opposite corners add up to a direction away from the body, which also
        // holds beside a pole and on the capsule's straight side.
        glm::vec3 outward = b.NormalOf(previous[s]) + b.NormalOf(ring[s + 1]);
        b.Quad(previous[s], previous[s + 1], ring[s + 1], ring[s], outward);
      }
    }
    // Keeps this ring for the next band and recycles the older buffer, which is cleared at the top
    // of the loop.
    previous.swap(ring);
  }
}

// A disc of radius 0.5 at height y facing straight up or down.
void AddCap(Builder& b, float y, bool up) {
  glm::vec3 normal(0, up ? 1.0f : -1.0f, 0);
  // The cap has its own centre and rim vertices, because its flat normal differs from that of the
  // side it meets.
  std::uint32_t centre = b.Vertex({0, y, 0}, normal, {0.5f, 0.5f});
  std::uint32_t last = 0;
  for (int seg = 0; seg <= kSegments; ++seg) {
    const float theta = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(kSegments);
    glm::vec2 c(std::cos(theta), std::sin(theta));
    // Maps the unit circle from -1..1 to 0..1, so the cap shows the round middle of the texture.
    std::uint32_t i = b.Vertex({0.5f * c.x, y, 0.5f * c.y}, normal, 0.5f * c + 0.5f);
    // The first pass has just one rim vertex; triangles start with the second, giving 20 in all.
    if (seg > 0) b.Triangle(centre, last, i, normal);
    last = i;
  }
}

// Six separate faces make 24 vertices and 12 triangles. Each u and v pair is chosen so that
// cross(v, u) points out of the box; swapping or negating one of them turns the face inside out.
std::unique_ptr<Mesh> Box() {
  Builder b;
  const float h = 0.5f;
  AddFace(b, {h, 0, 0}, {0, 0, h}, {0, h, 0});
  AddFace(b, {-h, 0, 0}, {0, 0, -h}, {0, h, 0});
  AddFace(b, {0, h, 0}, {h, 0, 0}, {0, 0, h});
  AddFace(b, {0, -h, 0}, {-h, 0, 0}, {0, 0, h});
  AddFace(b, {0, 0, h}, {-h, 0, 0}, {0, h, 0});
  AddFace(b, {0, 0, -h}, {h, 0, 0}, {0, h, 0});
  return b.Finish(PrimitiveMesh::Box);
}

std::unique_ptr<Mesh> Sphere() {
  Builder b;
  AddRoundBody(b, 0.0f);
  return b.Finish(PrimitiveMesh::Sphere);
}

std::unique_ptr<Mesh> Capsule() {
  Builder b;
  AddRoundBody(b, 0.5f);
  return b.Finish(PrimitiveMesh::Capsule);
}

std::unique_ptr<Mesh> Cylinder() {
  Builder b;
  std::uint32_t lastTop = 0;
  std::uint32_t lastBottom = 0;
  for (int seg = 0; seg <= kSegments; ++seg) {
    const float theta = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(kSegments);
    glm::vec3 normal(std::cos(theta), 0, std::sin(theta));
    const float u = static_cast<float>(seg) / kSegments;
    std::uint32_t top = b.Vertex(normal * 0.5f + glm::vec3(0, 1, 0), normal, {u, 1});
    std::uint32_t bottom = b.Vertex(normal * 0.5f - glm::vec3(0, 1, 0), normal, {u, 0});
    // The sum of the two columns' normals points out through the middle of the strip between them.
    if (seg > 0) b.Quad(lastBottom, bottom, top, lastTop, normal + b.NormalOf(lastTop));
    lastTop = top;
    lastBottom = bottom;
  }
  AddCap(b, 1.0f, true);
  AddCap(b, -1.0f, false);
  return b.Finish(PrimitiveMesh::Cylinder);
}

std::unique_ptr<Mesh> Cone() {
  Builder b;
  const float height = 1.0f;
  const float radius = 0.5f;
  // Segments share no vertices: the apex needs a different normal for each one, taken at the
  // middle angle tm.
  for (int seg = 0; seg < kSegments; ++seg) {
    const float t0 = 2.0f * kPi * static_cast<float>(seg) / static_cast<float>(kSegments);
    const float t1 = 2.0f * kPi * static_cast<float>(seg + 1) / static_cast<float>(kSegments);
    const float tm = 0.5f * (t0 + t1);
    // The side runs down by `height` while going out by `radius`, so (height, radius) is
    // perpendicular to (radius, -height). Here that is (1, 0.5), or about (0.894, 0.447) once
    // normalised.
    auto slant = [&](float t) { return glm::normalize(glm::vec3(std::cos(t) * height, radius, std::sin(t) * height)); };
    std::uint32_t apex = b.Vertex({0, 0.5f * height, 0}, slant(tm), {0.5f, 1});
    std::uint32_t a = b.Vertex({radius * std::cos(t0), -0.5f * height, radius * std::sin(t0)}, slant(t0), {0, 0});
    std::uint32_t c = b.Vertex({radius * std::cos(t1), -0.5f * height, radius * std::sin(t1)}, slant(t1), {1, 0});
    b.Triangle(apex, a, c, slant(tm));
  }
  AddCap(b, -0.5f * height, false);
  return b.Finish(PrimitiveMesh::Cone);
}

std::unique_ptr<Mesh> Plane() {
  Builder b;
  // Half-extents of 5 give the 10x10 size, and cross(v, u) = (0, 25, 0) makes it face +Y.
  AddFace(b, {0, 0, 0}, {5, 0, 0}, {0, 0, 5});
  return b.Finish(PrimitiveMesh::Plane);
}

std::unique_ptr<Mesh> Quad() {
  Builder b;
  // Here cross(v, u) = (0, 0, -0.25), so the front faces -Z.
  AddFace(b, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0});
  return b.Finish(PrimitiveMesh::Quad);
}

}  // namespace

std::unique_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveMesh kind) {
  switch (kind) {
    case PrimitiveMesh::Box: return Box();
    case PrimitiveMesh::Sphere: return Sphere();
    case PrimitiveMesh::Capsule: return Capsule();
    case PrimitiveMesh::Cylinder: return Cylinder();
    case PrimitiveMesh::Cone: return Cone();
    case PrimitiveMesh::Plane: return Plane();
    case PrimitiveMesh::Quad: return Quad();
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  throw std::invalid_argument(fmt::format("no primitive mesh {}", static_cast<int>(kind)));
}

}  // namespace engine
