#include "engine/navigation/NavMesh.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include <DetourCommon.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <fmt/format.h>
#include <glm/common.hpp>
#include <glm/vector_relational.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/navigation/NavMeshBuilder.h"

namespace engine {

namespace {

// The first nearest-point search box; most samples are close to the mesh.
constexpr float kFirstSearchReach = 1.0f;
constexpr float kSearchGrowth = 4.0f;
// Detour's closest-point search works in float and never ends once squared
// distances overflow, so a point farther off than this is first moved in along
// its direction from the mesh; that far out, the nearest point hardly depends
// on how far.
constexpr double kFarthestQueried = 1e6;
// A search visits each polygon of a one-tile mesh at most once. Detour's node
// pool indexes nodes with 16 bits and hashes them into a quarter as many
// buckets, which must not round down to none.
constexpr int kMinSearchNodes = 64;
constexpr int kMaxSearchNodes = 65535;

static_assert(sizeof(glm::vec3) == 3 * sizeof(float), "corners are read as Detour's packed float triples");

struct Nearest {
  dtPolyRef polygon = 0;
  glm::vec3 point{0.0f};
  // In double: a point a million units off (or at the largest float) still
  // tells the polygons along the mesh's edge apart, and its square stays finite.
  double distanceSquared = std::numeric_limits<double>::infinity();
};

bool IsFinite(glm::vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Largest(glm::vec3 v) { return std::max({v.x, v.y, v.z}); }

// Detour's own nearest-polygon test discounts height by the climb; this one
// takes the plain distance to each polygon's closest point, first one winning ties.
class NearestPolygonQuery final : public dtPolyQuery {
 public:
  NearestPolygonQuery(const dtNavMeshQuery& query, glm::vec3 point) : _query(query), _point(point) {}

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* refs, int count) override {
    for (int i = 0; i < count; ++i) {
      glm::vec3 closest;
      if (dtStatusFailed(_query.closestPointOnPoly(refs[i], glm::value_ptr(_point), glm::value_ptr(closest), nullptr))) {
        continue;
      }
      const glm::dvec3 offset = glm::dvec3(closest) - glm::dvec3(_point);
      const double distanceSquared = glm::dot(offset, offset);
      if (distanceSquared < _best.distanceSquared) _best = {refs[i], closest, distanceSquared};
    }
  }

  std::optional<Nearest> Result() const { return _best.polygon ? std::optional(_best) : std::nullopt; }

 private:
  const dtNavMeshQuery& _query;
  glm::vec3 _point;
  Nearest _best;
};

}  // namespace

struct NavMesh::Impl {
  NavMeshData data;
  dtNavMesh mesh;
  int polygonCount = 0;
  glm::vec3 boundsMin{0.0f};
  glm::vec3 boundsMax{0.0f};
  dtNavMeshQuery query;
  dtQueryFilter filter;
  // Search results, sized once: a path crosses each polygon at most once and
  // has at most one corner per polygon crossed, plus its end.
  std::vector<dtPolyRef> polygons;
  std::vector<glm::vec3> corners;
  std::vector<unsigned char> cornerFlags;
  std::vector<dtPolyRef> cornerPolygons;

  explicit Impl(NavMeshData baked) : data(std::move(baked)) {
    // The mesh patches links into the tile in place and must not free it: the vector owns it.
    if (data.tile.size() < sizeof(dtMeshHeader) ||
        dtStatusFailed(mesh.init(data.tile.data(), static_cast<int>(data.tile.size()), 0))) {
      throw NavMeshBuildError(fmt::format("navigation mesh: {} bytes are not a Detour tile", data.tile.size()));
    }
    const dtMeshHeader& header = *std::as_const(mesh).getTile(0)->header;
    polygonCount = header.polyCount;
    boundsMin = glm::make_vec3(header.bmin);
    boundsMax = glm::make_vec3(header.bmax);
    const int nodes = std::clamp(polygonCount + 1, kMinSearchNodes, kMaxSearchNodes);
    if (dtStatusFailed(query.init(&mesh, nodes))) {
      throw NavMeshBuildError(fmt::format("navigation mesh: cannot set up a search over {} nodes", nodes));
    }
    polygons.resize(static_cast<std::size_t>(polygonCount));
    corners.resize(polygons.size() + 2);
    cornerFlags.resize(polygons.size() + 2);
    cornerPolygons.resize(polygons.size() + 2);
  }

  glm::vec3 WithinReach(glm::vec3 point) const {
    const glm::dvec3 center = 0.5 * (glm::dvec3(boundsMin) + glm::dvec3(boundsMax));
    const glm::dvec3 offset = glm::dvec3(point) - center;
    const double far = std::max({std::abs(offset.x), std::abs(offset.y), std::abs(offset.z)});
    return far <= kFarthestQueried ? point : glm::vec3(center + offset * (kFarthestQueried / far));
  }

  // Detour visits every tile cell a query box covers, billions of them for a
  // box a million units wide, so the box is first cut to the mesh's bounds,
  // which keeps every polygon it held.
  std::optional<Nearest> NearestInBox(glm::vec3 point, glm::vec3 halfExtents) const {
    if (!IsFinite(point) || glm::any(glm::isnan(halfExtents))) return std::nullopt;
    const glm::vec3 low = glm::max(point - halfExtents, boundsMin);
    const glm::vec3 high = glm::min(point + halfExtents, boundsMax);
    if (glm::any(glm::greaterThan(low, high))) return std::nullopt;
    const glm::vec3 center = 0.5f * (low + high);
    const glm::vec3 extents = 0.5f * (high - low);
    NearestPolygonQuery nearest(query, WithinReach(point));
    query.queryPolygons(glm::value_ptr(center), glm::value_ptr(extents), &filter, &nearest);
    return nearest.Result();
  }

  // Grows a cube around the point, from where it first meets the mesh's
  // bounds, until it holds a polygon. A polygon nearer than the one found lies
  // within the found distance, so one last search that wide settles it.
  std::optional<Nearest> NearestAnywhere(glm::vec3 farPoint) const {
    if (!IsFinite(farPoint)) return std::nullopt;
    const glm::vec3 point = WithinReach(farPoint);
    const float outside = Largest(glm::max(glm::max(boundsMin - point, point - boundsMax), glm::vec3(0.0f)));
    const float wholeMesh = Largest(glm::max(glm::abs(point - boundsMin), glm::abs(point - boundsMax)));
    for (float reach = std::max(kFirstSearchReach, outside);; reach = std::min(reach * kSearchGrowth, wholeMesh)) {
      if (auto found = NearestInBox(point, glm::vec3(reach))) {
        const double distance = std::sqrt(found->distanceSquared);
        if (distance <= reach) return found;
        return NearestInBox(point, glm::vec3(static_cast<float>(std::min(distance * 1.001, double{FLT_MAX}))));
      }
      if (reach >= wholeMesh) return std::nullopt;
    }
  }
};

NavMesh::NavMesh(NavMeshData data) : _impl(std::make_unique<Impl>(std::move(data))) {}
NavMesh::NavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings)
    : NavMesh(BakeNavMesh(geometry, settings)) {}
NavMesh::~NavMesh() = default;
NavMesh::NavMesh(NavMesh&&) noexcept = default;
NavMesh& NavMesh::operator=(NavMesh&&) noexcept = default;

const NavMeshBuildSettings& NavMesh::Settings() const { return _impl->data.settings; }
int NavMesh::PolygonCount() const { return _impl->polygonCount; }
glm::vec3 NavMesh::BoundsMin() const { return _impl->boundsMin; }
glm::vec3 NavMesh::BoundsMax() const { return _impl->boundsMax; }

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point) const {
  if (auto found = _impl->NearestAnywhere(point)) return found->point;
  return std::nullopt;
}

std::optional<glm::vec3> NavMesh::SamplePosition(glm::vec3 point, glm::vec3 halfExtents) const {
  if (auto found = _impl->NearestInBox(point, halfExtents)) return found->point;
  return std::nullopt;
}

void NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const {
  Impl& impl = *_impl;
  path.Clear();
  const auto start = impl.NearestAnywhere(from);
  const auto end = impl.NearestAnywhere(to);
  if (!start || !end) return;

  int crossed = 0;
  const dtStatus searched = impl.query.findPath(start->polygon, end->polygon, glm::value_ptr(start->point),
                                                glm::value_ptr(end->point), &impl.filter, impl.polygons.data(),
                                                &crossed, static_cast<int>(impl.polygons.size()));
  if (dtStatusFailed(searched) || crossed == 0) return;
  const dtPolyRef last = impl.polygons[static_cast<std::size_t>(crossed - 1)];
  const bool reached = last == end->polygon;
  glm::vec3 target = end->point;
  if (!reached) impl.query.closestPointOnPoly(last, glm::value_ptr(end->point), glm::value_ptr(target), nullptr);

  int cornerCount = 0;
  impl.query.findStraightPath(glm::value_ptr(start->point), glm::value_ptr(target), impl.polygons.data(), crossed,
                              glm::value_ptr(impl.corners[0]), impl.cornerFlags.data(), impl.cornerPolygons.data(),
                              &cornerCount, static_cast<int>(impl.corners.size()), 0);
  if (cornerCount == 0) return;
  path._corners.assign(impl.corners.begin(), impl.corners.begin() + cornerCount);
  // Start and end coincide: still two corners, so a walker's next corner exists.
  if (cornerCount == 1) path._corners.push_back(target);
  path._status = reached ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
}

NavMeshPath NavMesh::CalculatePath(glm::vec3 from, glm::vec3 to) const {
  NavMeshPath path;
  CalculatePath(from, to, path);
  return path;
}

}  // namespace engine
