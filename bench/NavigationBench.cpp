/*
 * Times the navigation mesh on a generated road: baking it at several sizes and resolutions,
 * finding paths between points on it, and finding paths to targets far outside it. All three take
 * their geometry from the same seeded generator. The two query benchmarks prepare the mesh and the
 * points beforehand, so that only CalculatePath and the summing of corners are timed.
 */
#include <benchmark/benchmark.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshPath.h"

namespace {

using engine::NavMeshShapeRole;

constexpr float kWidth = 30;
constexpr float kLength = 200;
constexpr int kQueries = 1000;

// Maps one draw to the range from lo to hi. The shift keeps the top 24 bits, as many as a float
// holds exactly, and the division by 2^24 turns them into a fraction below 1. A draw of 8388608
// after the shift is one half, so the range 1 to 4 gives 2.5. Standard distributions may differ
// between libraries, while this formula does not.
float Uniform(std::mt19937& rng, float lo, float hi) {
  return lo + (hi - lo) * static_cast<float>(rng() >> 8) / static_cast<float>(1 << 24);
}

// A level-sized road: ground of width x length with a box of assorted size and
// turn every 5 units along it (40 on a 30 x 200 road).
engine::NavMeshGeometry RoadLevel(float width = kWidth, float length = kLength) {
  engine::NavMeshGeometry geometry;
  // The box is 1 high and centred at y = -0.5, so the walkable surface lies at y = 0.
  geometry.AddBox(glm::translate(glm::mat4(1.0f), {0, -0.5f, 0}), {}, {width, 1, length}, NavMeshShapeRole::Walkable);
  std::mt19937 rng(7);
  const int obstacles = static_cast<int>(length / 5);
  for (int i = 0; i < obstacles; ++i) {
    const glm::vec3 size(Uniform(rng, 1, 4), Uniform(rng, 0.5f, 3), Uniform(rng, 1, 4));
    // Each box gets its own stretch of road, 5 units long, and stays within 20 to 80 percent of
    // it: on a 200 road, box 0 has its centre between z = -99 and -96. Half its height as y stands
    // it on the ground, and x keeps its centre 2 units from the road's edges.
    const glm::vec3 at(Uniform(rng, -width / 2 + 2, width / 2 - 2), size.y / 2,
                       -length / 2 + (static_cast<float>(i) + Uniform(rng, 0.2f, 0.8f)) * length / obstacles);
    // The translation is on the left, so the box turns about its own centre before it is moved
    // into place.
    const glm::mat4 place =
        glm::rotate(glm::translate(glm::mat4(1.0f), at), glm::radians(Uniform(rng, 0, 90)), glm::vec3(0, 1, 0));
    geometry.AddBox(place, {}, size, NavMeshShapeRole::Obstacle);
  }
  return geometry;
}

// Bakes and loads a road, as a level load does. Arguments: road width and
// length, cell size in hundredths of a unit.
void BM_BuildLevelNavMesh(benchmark::State& state) {
  const engine::NavMeshGeometry geometry =
      RoadLevel(static_cast<float>(state.range(0)), static_cast<float>(state.range(1)));
  engine::NavMeshBuildSettings settings;
  // Benchmark arguments are integers, so 25 stands for a cell of 0.25.
  settings.cellSize = static_cast<float>(state.range(2)) / 100.0f;
  int polygons = 0;
  for ([[maybe_unused]] auto _ : state) {
    // The mesh is built and destroyed inside the loop, so the time includes freeing it.
    const engine::NavMesh mesh(geometry, settings);
    polygons = mesh.PolygonCount();
    benchmark::DoNotOptimize(polygons);
  }
  state.counters["polygons"] = polygons;
}
BENCHMARK(BM_BuildLevelNavMesh)
    ->ArgNames({"width", "length", "cell"})
    ->Args({30, 200, 20})
    ->Args({30, 200, 25})
    ->Args({30, 200, 30})
    ->Args({40, 300, 25})
    ->Args({40, 300, 30})
    ->Unit(benchmark::kMillisecond);

// 1,000 paths between seeded random points of the road's mesh.
void BM_PathQueries(benchmark::State& state) {
  const engine::NavMesh mesh(RoadLevel(), engine::NavMeshBuildSettings{});
  std::mt19937 rng(11);
  std::vector<glm::vec3> points;
  for (int i = 0; i < 2 * kQueries; ++i) {
    const glm::vec3 p(Uniform(rng, -kWidth / 2, kWidth / 2), 0, Uniform(rng, -kLength / 2, kLength / 2));
    // A random point may fall inside an obstacle, so it is first moved to a position on the mesh.
    points.push_back(*mesh.SamplePosition(p));
  }
  // One path object serves all the queries, so its storage can be reused.
  engine::NavMeshPath path;
  std::size_t corners = 0;
  for ([[maybe_unused]] auto _ : state) {
    // Points are taken in pairs, start and end, so the 2000 points make 1000 queries.
    for (std::size_t i = 0; i < points.size(); i += 2) {
      mesh.CalculatePath(points[i], points[i + 1], path);
      corners += path.Corners().size();
    }
  }
  benchmark::DoNotOptimize(corners);
  state.SetItemsProcessed(state.iterations() * kQueries);
  // The corner sum runs over all iterations, so it is divided by the total number of queries.
  state.counters["corners/path"] =
      static_cast<double>(corners) / static_cast<double>(state.iterations() * kQueries);
}
BENCHMARK(BM_PathQueries)->Unit(benchmark::kMillisecond);

// 1,000 paths from points of the road's mesh towards targets far off it, in
// seeded random directions, from 1 km up to the largest float away.
void BM_PathQueriesToFarTargets(benchmark::State& state) {
  const engine::NavMesh mesh(RoadLevel(), engine::NavMeshBuildSettings{});
  std::mt19937 rng(13);
  // Squaring a coordinate near FLT_MAX overflows to infinity, so the last distance takes the
  // query's arithmetic to the limits of float.
  const float distances[] = {1e3f, 1e6f, 1e12f, FLT_MAX};
  std::vector<glm::vec3> starts;
  std::vector<glm::vec3> targets;
  for (int i = 0; i < kQueries; ++i) {
    const glm::vec3 p(Uniform(rng, -kWidth / 2, kWidth / 2), 0, Uniform(rng, -kLength / 2, kLength / 2));
    starts.push_back(*mesh.SamplePosition(p));
    const float angle = Uniform(rng, 0, 6.2831853f);
    // Cycles through the four distances, giving 250 targets for each.
    const float far = distances[i % 4];
    // Sine and cosine stay within -1 and 1, so even at FLT_MAX the coordinates themselves are
    // finite. The targets go to CalculatePath as they are, without being moved onto the mesh
    // first.
    targets.emplace_back(far * std::cos(angle), Uniform(rng, -1, 1), far * std::sin(angle));
  }
  engine::NavMeshPath path;
  std::size_t corners = 0;
  for ([[maybe_unused]] auto _ : state) {
    for (std::size_t i = 0; i < starts.size(); ++i) {
      mesh.CalculatePath(starts[i], targets[i], path);
      corners += path.Corners().size();
    }
  }
  benchmark::DoNotOptimize(corners);
  state.SetItemsProcessed(state.iterations() * kQueries);
}
BENCHMARK(BM_PathQueriesToFarTargets)->Unit(benchmark::kMillisecond);

}  // namespace
