#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneSource.h"

namespace engine {

class GameObject;
class ResourceStore;

/// Scenes from the files scenes/<name>.json under the store's root. Reading
/// and every check happen in Prepare (or the reading's steps), so a bad scene
/// never reaches the world.
class FileSceneSource : public SceneSource {
 public:
  /// Assets the scenes refer to come from `store`, which must outlive the source.
  explicit FileSceneSource(ResourceStore& store);

  std::unique_ptr<PreparedScene> Prepare(const std::string& sceneName) override;
  /// In pieces: opening the file, each root object, then the references between them.
  std::unique_ptr<SceneReading> StartReading(const std::string& sceneName) override;
  void Build(PreparedScene& prepared, Scene& scene) override;
  /// The scene's root objects, read and checked as Prepare does, in no world: their
  /// components never run. For tools that look at what a scene holds.
  std::vector<std::unique_ptr<GameObject>> ReadObjects(const std::string& sceneName);

  /// The scenes there are, sorted by name; empty when the folder is missing.
  std::vector<std::string> SceneNames() const;

 private:
  // The file, checked to hold a scene.
  std::filesystem::path FileOf(const std::string& sceneName) const;

  ResourceStore& _store;
};

}  // namespace engine
