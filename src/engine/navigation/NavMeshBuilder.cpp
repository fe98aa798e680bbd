/*
 * Turns collected level geometry into one serialised Detour tile, using Recast's voxel pipeline.
 * Settings are checked and converted to cell counts, then walkable triangles are rasterised into a
 * heightfield, obstacle columns are filled in and floors without headroom are dropped. What
 * remains is eroded by the agent radius and split into regions, which become contours, polygons
 * and a height detail mesh, packed at last for Detour. Each stage reads the results of earlier
 * ones, so the order is fixed. A failed step throws NavMeshBuildError, and the owning pointers
 * release the stages built so far.
 */
#include "engine/navigation/NavMeshBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <DetourAlloc.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <fmt/format.h>
#include <glm/common.hpp>

#include "engine/navigation/NavMeshGeometry.h"

namespace engine {

namespace {

// Every walkable polygon carries this flag: the query filter only passes flagged polygons.
constexpr unsigned short kWalkableFlag = 1;
// Cells per side. Polygon mesh coordinates are 16-bit; long before that limit a
// bake would take seconds, so a cell size this far off is refused with advice.
constexpr int kMaxGridCells = 8192;

// Stateless deleter with Recast's own free function as a template argument, so objects from
// Recast's allocator go back to it on every exit, exceptions included.
template <class T, void (*Free)(T*)>
struct RecastFree {
  void operator()(T* p) const { Free(p); }
};
template <class T, void (*Free)(T*)>
using RecastPtr = std::unique_ptr<T, RecastFree<T, Free>>;
using Heightfield = RecastPtr<rcHeightfield, rcFreeHeightField>;
using CompactField = RecastPtr<rcCompactHeightfield, rcFreeCompactHeightfield>;

void Require(bool ok, const char* step) {
  if (!ok) throw NavMeshBuildError(fmt::format("navigation mesh: {} failed", step));
}

void CheckSettings(const NavMeshBuildSettings& s) {
  auto positive = [](float value, const char* name) {
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too; the checks below use the same form.
    if (!(value > 0.0f)) throw NavMeshBuildError(fmt::format("navigation mesh: {} must be positive, not {}", name, value));
  };
  positive(s.agentRadius, "agentRadius");
  positive(s.agentHeight, "agentHeight");
  positive(s.cellSize, "cellSize");
  positive(s.cellHeight, "cellHeight");
  if (!(s.agentMaxClimb >= 0.0f) || !(s.agentMaxSlope >= 0.0f && s.agentMaxSlope < 90.0f) || !(s.minIslandArea >= 0.0f)) {
    throw NavMeshBuildError(fmt::format(
        "navigation mesh: agentMaxClimb {} and minIslandArea {} must not be negative, agentMaxSlope {} must be in [0, 90)",
        s.agentMaxClimb, s.minIslandArea, s.agentMaxSlope));
  }
}

// Converts world units to the cell counts Recast works in and fits the grid around the walkable
// shapes. The divisions rely on CheckSettings having refused zero cell sizes.
rcConfig MakeConfig(const NavMeshGeometry& geometry, const NavMeshBuildSettings& s) {
  rcConfig cfg;
  std::memset(&cfg, 0, sizeof cfg);
  cfg.cs = s.cellSize;
  cfg.ch = s.cellHeight;
  cfg.walkableSlopeAngle = s.agentMaxSlope;
  // Height and radius round up and climb rounds down, so rounding errs towards more clearance and
  // smaller steps. The defaults give 2.0 / 0.1 = 20 cells of height, 0.4 / 0.1 = 4 of climb and
  // 0.4 / 0.25 = 1.6, hence 2, of radius.
  cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
  cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
  cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
  cfg.maxEdgeLen = static_cast<int>(12.0f / s.cellSize);
  cfg.maxSimplificationError = 1.3f;
  // An area in cells: 1 square unit at cell size 0.25 is 1 / 0.0625 = 16 cells. The merge area
  // below is a fixed cell count instead, so the ground it covers changes with cellSize.
  cfg.minRegionArea = static_cast<int>(s.minIslandArea / (s.cellSize * s.cellSize));
  cfg.mergeRegionArea = 400;
  cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
  cfg.detailSampleDist = s.cellSize * 6.0f;
  cfg.detailSampleMaxError = s.cellHeight;

  // Only walkable ground can carry the mesh, and nothing higher than an agent
  // above it can touch one.
  glm::vec3 lo(0.0f);
  glm::vec3 hi(0.0f);
  bool any = false;
  for (const auto& shape : geometry.Shapes()) {
    if (shape.role != NavMeshShapeRole::Walkable) continue;
    // The first walkable shape replaces the zero bounds; merging with them would stretch the grid
    // to the world origin.
    lo = any ? glm::min(lo, shape.boundsMin) : shape.boundsMin;
    hi = any ? glm::max(hi, shape.boundsMax) : shape.boundsMax;
    any = true;
  }
  if (!any) throw NavMeshBuildError("navigation mesh: the geometry holds no walkable shape");
  // Span tops are rounded up to whole cells above the base; a base a hair above a
  // cell boundary keeps floors at whole multiples of the cell height exact.
  lo.y = (std::floor(lo.y / s.cellHeight) - 1.0f) * s.cellHeight + s.cellHeight * 0.01f;
  // Headroom above the highest ground, so that obstacles hanging within an agent's height of it
  // still fall inside the grid.
  hi.y += s.agentHeight;
  cfg.bmin[0] = lo.x;
  cfg.bmin[1] = lo.y;
  cfg.bmin[2] = lo.z;
  cfg.bmax[0] = hi.x;
  cfg.bmax[1] = hi.y;
  cfg.bmax[2] = hi.z;
  rcCalcGridSize(cfg.bmin, cfg.bmax, cfg.cs, &cfg.width, &cfg.height);
  const float layers = (hi.y - lo.y) / s.cellHeight;
  // At the default cell size of 0.25, 8192 cells allow 2048 units per side. Height has its own
  // limit, because Recast stores span heights in a limited number of bits.
  if (cfg.width > kMaxGridCells || cfg.height > kMaxGridCells || layers > static_cast<float>(RC_SPAN_MAX_HEIGHT)) {
    throw NavMeshBuildError(fmt::format(
        "navigation mesh: the walkable ground spans {:.1f} x {:.1f} x {:.1f} units, {} x {} x {:.0f} cells, over the "
        "limit of {} x {} x {}; raise cellSize or cellHeight",
        hi.x - lo.x, hi.y - lo.y, hi.z - lo.z, cfg.width, cfg.height, layers, kMaxGridCells, kMaxGridCells,
        RC_SPAN_MAX_HEIGHT));
  }
  // The grid size is rounded to the nearest cell, so ground narrower than half a cell also ends up
  // here.
  if (cfg.width == 0 || cfg.height == 0) throw NavMeshBuildError("navigation mesh: the walkable ground has no area");
  return cfg;
}

// Rasterised triangles are only surfaces; an obstacle is made solid by filling each
// of its cell columns from its lowest to its highest point, and every floor in that
// range is taken out, so nothing under, inside or on it is walkable.
void AddObstacle(rcContext& ctx, const NavMeshGeometry& geometry, const NavMeshGeometry::Shape& shape,
                 const rcConfig& cfg, rcHeightfield& solid, const std::vector<unsigned char>& areas) {
  auto cellRange = [&](int axis, float from, float to, int count) {
    // Gives a half-open cell range covering the whole extent, clamped to the grid. With the grid
    // starting at 0 and cells of 0.25, an obstacle from 1.1 to 1.9 gives floor(4.4) = 4 and
    // ceil(7.6) = 8, so cells 4 to 7.
    const int first = std::clamp(static_cast<int>(std::floor((from - cfg.bmin[axis]) / cfg.cs)), 0, count);
    const int last = std::clamp(static_cast<int>(std::ceil((to - cfg.bmin[axis]) / cfg.cs)), 0, count);
    return std::pair{first, last};
  };
  const auto [x0, x1] = cellRange(0, shape.boundsMin.x, shape.boundsMax.x, cfg.width);
  const auto [z0, z1] = cellRange(2, shape.boundsMin.z, shape.boundsMax.z, cfg.height);
  // Clamping leaves an empty range for an obstacle entirely beside the grid; one entirely above or
  // below it is skipped as well.
  if (x0 >= x1 || z0 >= z1 || shape.boundsMax.y < cfg.bmin[1] || shape.boundsMin.y > cfg.bmax[1]) return;

  Heightfield local(rcAllocHeightfield());
  Require(local != nullptr, "allocating an obstacle heightfield");
  // The scratch field starts on a cell boundary of the main grid and shares its base height and
  // cell sizes. Its span heights can therefore be copied over unchanged, and its columns need only
  // the x0, z0 offset.
  const float localMin[3] = {cfg.bmin[0] + static_cast<float>(x0) * cfg.cs, cfg.bmin[1],
                             cfg.bmin[2] + static_cast<float>(z0) * cfg.cs};
  const float localMax[3] = {cfg.bmin[0] + static_cast<float>(x1) * cfg.cs, cfg.bmax[1],
                             cfg.bmin[2] + static_cast<float>(z1) * cfg.cs};
  Require(rcCreateHeightfield(&ctx, *local, x1 - x0, z1 - z0, localMin, localMax, cfg.cs, cfg.ch),
          "creating an obstacle heightfield");
  const auto& vertices = geometry.Vertices();
  Require(rcRasterizeTriangles(&ctx, vertices.data(), static_cast<int>(vertices.size() / 3),
                               geometry.Triangles().data() + 3 * shape.firstTriangle, areas.data() + shape.firstTriangle,
                               shape.triangleCount, *local, 0),
          "rasterising an obstacle");

  for (int z = 0; z < local->height; ++z) {
    for (int x = 0; x < local->width; ++x) {
      const rcSpan* span = local->spans[x + z * local->width];
      if (!span) continue;
      unsigned bottom = span->smin;
      unsigned top = span->smax;
      // A closed shape may leave separate spans for its underside and its top; taking the extremes
      // over the column closes the hollow between them.
      for (; span; span = span->next) {
        bottom = std::min<unsigned>(bottom, span->smin);
        top = std::max<unsigned>(top, span->smax);
      }
      top = std::max(top, bottom + 1);
      const int column = (x + x0) + (z + z0) * cfg.width;
      Require(rcAddSpan(&ctx, solid, x + x0, z + z0, static_cast<unsigned short>(bottom),
                        static_cast<unsigned short>(top), RC_NULL_AREA, 0),
              "adding an obstacle span");
      // Recast joins spans that touch or overlap and may keep the walkable area of the ground, so
      // adding a null span is not enough. Walk the updated list from its head and clear every top
      // within the filled range, both ends included, which catches the floor a box stands on.
      // Floors with tops below `bottom` are left to the low-height filter in Rasterize.
      for (rcSpan* s = solid.spans[column]; s; s = s->next) {
        if (s->smax >= bottom && s->smax <= top) s->area = RC_NULL_AREA;
      }
    }
  }
}

// The solid voxels of the level: ground first, as obstacles must land on it to take it out.
Heightfield Rasterize(rcContext& ctx, const NavMeshGeometry& geometry, const rcConfig& cfg) {
  const auto& vertices = geometry.Vertices();
  const auto& triangles = geometry.Triangles();
  const int vertexCount = static_cast<int>(vertices.size() / 3);
  // One entry per triangle of the whole geometry, starting unwalkable. Slope marking raises
  // entries of walkable shapes alone, so obstacle triangles stay null when AddObstacle rasterises
  // them.
  std::vector<unsigned char> areas(triangles.size() / 3, RC_NULL_AREA);

  Heightfield solid(rcAllocHeightfield());
  Require(solid != nullptr, "allocating the heightfield");
  Require(rcCreateHeightfield(&ctx, *solid, cfg.width, cfg.height, cfg.bmin, cfg.bmax, cfg.cs, cfg.ch),
          "creating the heightfield");
  for (const auto& shape : geometry.Shapes()) {
    if (shape.role != NavMeshShapeRole::Walkable) continue;
    // A shape's triangles are contiguous: the index array advances three entries per triangle, the
    // area array one.
    const int* shapeTriangles = triangles.data() + 3 * shape.firstTriangle;
    unsigned char* shapeAreas = areas.data() + shape.firstTriangle;
    rcMarkWalkableTriangles(&ctx, cfg.walkableSlopeAngle, vertices.data(), vertexCount, shapeTriangles,
                            shape.triangleCount, shapeAreas);
    // The climb serves as the merge threshold: when overlapping spans have tops within that many
    // cells, the joined span keeps the walkable area.
    Require(rcRasterizeTriangles(&ctx, vertices.data(), vertexCount, shapeTriangles, shapeAreas, shape.triangleCount,
                                 *solid, cfg.walkableClimb),
            "rasterising the walkable ground");
  }
  for (const auto& shape : geometry.Shapes()) {
    if (shape.role == NavMeshShapeRole::Obstacle) AddObstacle(ctx, geometry, shape, cfg, *solid, areas);
  }
  // No ledge filter: keeping the agent radius (at least a cell) off every edge
  // already covers the cell that rasterising can add past a drop.
  rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *solid);
  return solid;
}

// Where an agent fits, eroded by its radius and split into regions.
CompactField Partition(rcContext& ctx, rcHeightfield& solid, const rcConfig& cfg) {
  CompactField field(rcAllocCompactHeightfield());
  Require(field != nullptr, "allocating the compact heightfield");
  Require(rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, solid, *field),
          "building the compact heightfield");
  // Must run before the distance field and regions, so that they cover just the ground where an
  // agent's centre may stand. The default radius of 2 cells keeps it about 0.5 units off edges.
  Require(rcErodeWalkableArea(&ctx, cfg.walkableRadius, *field), "keeping the agent radius off edges");
  // Watershed regions: slower to build than monotone ones, but their rounder
  // polygons give shorter paths with fewer corners.
  Require(rcBuildDistanceField(&ctx, *field), "building the distance field");
  Require(rcBuildRegions(&ctx, *field, 0, cfg.minRegionArea, cfg.mergeRegionArea), "building regions");
  return field;
}

// Describes the polygon and detail meshes to Detour and copies the resulting tile into
// NavMeshData. The parameters merely point into both meshes, so these must outlive the call that
// creates the tile.
NavMeshData PackTile(rcPolyMesh& polygons, const rcPolyMeshDetail& detail, const rcConfig& cfg,
                     const NavMeshBuildSettings& settings) {
  std::fill(polygons.flags, polygons.flags + polygons.npolys, kWalkableFlag);
  dtNavMeshCreateParams params;
  // Whatever is not set below stays zero, which means no off-mesh connections and tile position 0,
  // 0.
  std::memset(&params, 0, sizeof params);
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = polygons.nvp;
  params.detailMeshes = detail.meshes;
  params.detailVerts = detail.verts;
  params.detailVertsCount = detail.nverts;
  params.detailTris = detail.tris;
  params.detailTriCount = detail.ntris;
  // Detour takes these in world units, unlike the cell counts of the same names in `cfg`.
  params.walkableHeight = settings.agentHeight;
  params.walkableRadius = settings.agentRadius;
  params.walkableClimb = settings.agentMaxClimb;
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  params.cs = cfg.cs;
  params.ch = cfg.ch;
  params.buildBvTree = true;

  unsigned char* tile = nullptr;
  int tileSize = 0;
  Require(dtCreateNavMeshData(&params, &tile, &tileSize), "creating the Detour tile");
  NavMeshData data;
  // Detour allocated the buffer, so it is copied out and returned through dtFree.
  data.tile.assign(tile, tile + tileSize);
  dtFree(tile);
  // Kept with the tile because later queries need the agent size, as NavMeshAgent::IsOnNavMesh
  // does for its search box.
  data.settings = settings;
  return data;
}

}  // namespace

NavMeshData BakeNavMesh(const NavMeshGeometry& geometry, const NavMeshBuildSettings& settings) {
  // Comes first, since MakeConfig divides by the cell sizes.
  CheckSettings(settings);
  const rcConfig cfg = MakeConfig(geometry, settings);
  // No Recast log or timers: each failing step throws its own message, and timers cost clock reads.
  rcContext ctx(false);
  // The solid heightfield is a temporary that is freed at the end of this statement; the compact
  // field holds its own data. The compact field stays alive because both the contours and the
  // detail mesh read it.
  const CompactField field = Partition(ctx, *Rasterize(ctx, geometry, cfg), cfg);

  RecastPtr<rcContourSet, rcFreeContourSet> contours(rcAllocContourSet());
  Require(contours != nullptr, "allocating contours");
  Require(rcBuildContours(&ctx, *field, cfg.maxSimplificationError, cfg.maxEdgeLen, *contours), "building contours");
  RecastPtr<rcPolyMesh, rcFreePolyMesh> polygons(rcAllocPolyMesh());
  Require(polygons != nullptr, "allocating the polygon mesh");
  Require(rcBuildPolyMesh(&ctx, *contours, cfg.maxVertsPerPoly, *polygons),
          "building the polygon mesh (too many vertices: raise cellSize)");
  // Detour refuses a tile without polygons, so checking here gives a message that names the likely
  // cause.
  if (polygons->npolys == 0) {
    throw NavMeshBuildError(fmt::format(
        "navigation mesh: nothing walkable is left once agents of radius {} and height {} keep clear of edges and "
        "obstacles",
        settings.agentRadius, settings.agentHeight));
  }
  RecastPtr<rcPolyMeshDetail, rcFreePolyMeshDetail> detail(rcAllocPolyMeshDetail());
  Require(detail != nullptr, "allocating the detail mesh");
  // Samples heights from the compact field so the surface follows the ground inside each polygon;
  // the defaults sample every 1.5 units with an error of 0.1.
  Require(rcBuildPolyMeshDetail(&ctx, *polygons, *field, cfg.detailSampleDist, cfg.detailSampleMaxError, *detail),
          "building the detail mesh");
  return PackTile(*polygons, *detail, cfg, settings);
}

}  // namespace engine
