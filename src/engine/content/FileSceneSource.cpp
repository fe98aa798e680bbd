#include "engine/content/FileSceneSource.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/detail/ContentFile.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

constexpr const char* kSceneFolder = "scenes";

struct PreparedFileScene : PreparedScene {
  std::vector<std::unique_ptr<GameObject>> roots;
};

}  // namespace

FileSceneSource::FileSceneSource(ResourceStore& store) : _store(store) {}

std::unique_ptr<PreparedScene> FileSceneSource::Prepare(const std::string& sceneName) {
  auto prepared = std::make_unique<PreparedFileScene>();
  prepared->roots = ReadObjects(sceneName);
  return prepared;
}

std::vector<std::unique_ptr<GameObject>> FileSceneSource::ReadObjects(const std::string& sceneName) {
  ContentFile content = OpenContentFile(_store.FileOf(std::string(kSceneFolder) + "/" + sceneName));
  if (content.kind != ContentKind::Scene) {
    throw ContentError(content.shown, "", "expected a scene (a file with \"objects\")");
  }
  return ReadScene(content, _store);
}

void FileSceneSource::Build(PreparedScene& prepared, Scene& scene) {
  for (auto& root : static_cast<PreparedFileScene&>(prepared).roots) scene.Adopt(std::move(root));
}

std::vector<std::string> FileSceneSource::SceneNames() const {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(_store.Root() / kSceneFolder, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().extension() == ".json" && it->is_regular_file(error)) names.push_back(it->path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace engine
