#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/navigation/NavMeshBuildSettings.h"
#include "engine/navigation/NavMeshPath.h"
#include "engine/scene/World.h"

namespace engine {

class GameObject;
class NavMesh;
class NavMeshGeometry;
class NavMeshSource;
class Scene;

/// The world's navigation mesh. Enabled NavMeshSurface and NavMeshObstacle
/// components offer their shapes; a build reads them where their transforms
/// place them at that moment (a level builds once it is loaded; moving or
/// switching a shape later takes another build).
///
/// A build that fails logs why and leaves no mesh: samples are then empty and
/// paths Invalid. Main thread only.
class NavigationWorld final : public WorldService {
 public:
  explicit NavigationWorld(World& world);
  ~NavigationWorld() override;

  const NavMeshBuildSettings& Settings() const { return _settings; }
  /// Used from the next build on.
  void SetSettings(const NavMeshBuildSettings& settings) { _settings = settings; }

  /// Builds from every enabled shape component of the world; false on failure.
  bool Build();
  /// Builds from the enabled shape components of one scene.
  bool BuildFromScene(const Scene& scene);
  /// Builds from the enabled shape components on `root` and below it alone,
  /// woken yet or not, so a tree can build as it wakes and leave out a tree
  /// that is on its way out.
  bool BuildFromTree(const GameObject& root);
  /// Builds from geometry given directly.
  bool Build(const NavMeshGeometry& geometry);
  void Clear();

  /// The current mesh; null before a successful build.
  const NavMesh* Mesh() const { return _mesh.get(); }

  /// See NavMesh::SamplePosition; empty without a mesh.
  std::optional<glm::vec3> SamplePosition(glm::vec3 point) const;
  std::optional<glm::vec3> SamplePosition(glm::vec3 point, glm::vec3 halfExtents) const;
  /// See NavMesh::CalculatePath; Invalid without a mesh.
  void CalculatePath(glm::vec3 from, glm::vec3 to, NavMeshPath& path) const;
  NavMeshPath CalculatePath(glm::vec3 from, glm::vec3 to) const;

 private:
  friend class NavMeshSource;
  void Add(NavMeshSource& source);
  void Remove(NavMeshSource& source);
  bool BuildFrom(const Scene* scene, const std::string& what);
  // Bakes, or clears and warns when no shape was offered.
  bool BakeOffered(const NavMeshGeometry& geometry, const std::string& what);
  bool Bake(const NavMeshGeometry& geometry, const std::string& what);

  NavMeshBuildSettings _settings;
  std::unique_ptr<NavMesh> _mesh;
  // In the order they were enabled, so that a build repeats exactly.
  std::vector<NavMeshSource*> _sources;
};

}  // namespace engine
