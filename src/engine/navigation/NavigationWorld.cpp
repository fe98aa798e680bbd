/*
 * Keeps one navigation mesh and answers position and path queries from it. The builds differ in
 * where their shapes come from: the registered sources, a tree of objects or geometry handed in.
 * All of them end in Bake, which either swaps in a new mesh or leaves none. Queries check for the
 * mesh themselves, so they may be called before a build.
 */
#include "engine/navigation/NavigationWorld.h"

#include <algorithm>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshBuilder.h"
#include "engine/navigation/NavMeshGeometry.h"
#include "engine/navigation/NavMeshSource.h"
#include "engine/scene/GameObject.h"

namespace engine {

NavigationWorld::NavigationWorld(World&) {}
// Defined here because unique_ptr needs the complete NavMesh type to delete it, and the header
// only declares that class.
NavigationWorld::~NavigationWorld() = default;

bool NavigationWorld::Build() { return BuildFrom(nullptr, "the world"); }

bool NavigationWorld::BuildFromScene(const Scene& scene) {
  return BuildFrom(&scene, fmt::format("scene '{}'", scene.Name()));
}

bool NavigationWorld::BuildFrom(const Scene* scene, const std::string& what) {
  NavMeshGeometry geometry;
  for (const NavMeshSource* source : _sources) {
    // A null scene means no filter.
    if (!scene || source->gameObject().GetScene() == scene) source->AddTo(geometry);
  }
  return BakeOffered(geometry, what);
}

bool NavigationWorld::BuildFromTree(const GameObject& root) {
  NavMeshGeometry geometry;
  // These components come from the tree and not from _sources, so Enabled() has to be checked
  // here.
  for (const NavMeshSource* source : root.GetComponentsInChildren<NavMeshSource>()) {
    if (source->Enabled()) source->AddTo(geometry);
  }
  return BakeOffered(geometry, fmt::format("object '{}'", root.Name()));
}

bool NavigationWorld::BakeOffered(const NavMeshGeometry& geometry, const std::string& what) {
  if (geometry.Empty()) {
    Clear();
    spdlog::warn("navigation: {} has no enabled NavMeshSurface or NavMeshObstacle; no navigation mesh", what);
    return false;
  }
  return Bake(geometry, what);
}

// Goes past the empty check of BakeOffered, straight to the bake.
bool NavigationWorld::Build(const NavMeshGeometry& geometry) { return Bake(geometry, "the given geometry"); }

bool NavigationWorld::Bake(const NavMeshGeometry& geometry, const std::string& what) {
  try {
    // The old mesh stays in place until the new one is complete, so after a throw the handler has
    // to clear it.
    _mesh = std::make_unique<NavMesh>(geometry, _settings);
    return true;
  } catch (const NavMeshBuildError& error) {
    Clear();
    spdlog::error("{} (building for {})", error.what(), what);
    return false;
  }
}

void NavigationWorld::Clear() { _mesh.reset(); }

std::optional<glm::vec3> NavigationWorld::SamplePosition(glm::vec3 point) const {
  return _mesh ? _mesh->SamplePosition(point) : std::nullopt;
}

std::optional<glm::vec3> NavigationWorld::SamplePosition(glm::vec3 point, glm::vec3 halfExtents) const {
  return _mesh ? _mesh->SamplePosition(point, halfExtents) : std::nullopt;
}

void NavigationWorld::CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const {
  if (_mesh) {
    _mesh->CalculatePath(from, to, path);
  } else {
    // Drops what a reused path still holds from an earlier query.
    path.Clear();
  }
}

NavMeshPath NavigationWorld::CalculatePath(glm::vec3 from, glm::vec3 to) const {
  NavMeshPath path;
  CalculatePath(from, to, path);
  return path;
}

void NavigationWorld::Add(NavMeshSource& source) { _sources.push_back(&source); }

void NavigationWorld::Remove(NavMeshSource& source) {
  _sources.erase(std::remove(_sources.begin(), _sources.end(), &source), _sources.end());
}

}  // namespace engine
