/*
 * Turns a scene name into a file under the store's scenes folder, reads that file into root
 * objects that belong to no world yet, and moves them into a scene. Prepare does the reading in
 * one call, while StartReading spreads it over steps; both end in a PreparedFileScene, which Build
 * empties into the scene. Either way the file's kind is checked before any object is read.
 */
#include "engine/content/FileSceneSource.h"

#include <algorithm>
#include <filesystem>
#include <optional>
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

ContentFile OpenSceneFile(const std::filesystem::path& file) {
  ContentFile content = OpenContentFile(file);
  if (content.kind != ContentKind::Scene) {
    throw ContentError(content.shown, "", "expected a scene (a file with \"objects\")");
  }
  return content;
}

// Pieces: the file, each root object, the references; their count is known
// once the file is open.
class FileSceneReading final : public SceneReading {
 public:
  FileSceneReading(std::filesystem::path file, ResourceStore& store) : _path(std::move(file)), _store(store) {}

  // One piece a call: the first opens the file, the next ones read a root each, and the call after
  // the last root finishes. A file with 3 roots takes 5 calls. Stop once Done is true, as a
  // further call would finish the same reader again.
  void Step() override {
    if (!_reader) {
      _file = OpenSceneFile(_path);
      _reader = std::make_unique<SceneFileReader>(*_file, _store);
    } else if (!_reader->AllRead()) {
      _reader->ReadNextRoot();
    } else {
      _prepared = std::make_unique<PreparedFileScene>();
      _prepared->roots = _reader->Finish();
      _done = true;
    }
  }
  bool Done() const override { return _done; }
  float Progress() const override {
    if (!_reader) return 0.0f;
    // Opening and finishing count as a piece each: with 3 roots, two of them read give 3/5, and
    // 5/5 comes only with the finished result.
    const std::size_t pieces = _reader->RootCount() + 2;
    const std::size_t read = 1 + _reader->RootsRead() + (_done ? 1 : 0);
    return static_cast<float>(read) / static_cast<float>(pieces);
  }
  std::unique_ptr<PreparedScene> Take() override { return std::move(_prepared); }

 private:
  std::filesystem::path _path;
  ResourceStore& _store;
  std::optional<ContentFile> _file;
  std::unique_ptr<SceneFileReader> _reader;  // after _file, which it reads: it goes first
  std::unique_ptr<PreparedFileScene> _prepared;
  bool _done = false;
};

}  // namespace

FileSceneSource::FileSceneSource(ResourceStore& store) : _store(store) {}

std::unique_ptr<PreparedScene> FileSceneSource::Prepare(const std::string& sceneName) {
  auto prepared = std::make_unique<PreparedFileScene>();
  prepared->roots = ReadObjects(sceneName);
  return prepared;
}

std::unique_ptr<SceneReading> FileSceneSource::StartReading(const std::string& sceneName) {
  return std::make_unique<FileSceneReading>(FileOf(sceneName), _store);
}

std::vector<std::unique_ptr<GameObject>> FileSceneSource::ReadObjects(const std::string& sceneName) {
  return ReadScene(OpenSceneFile(FileOf(sceneName)), _store);
}

std::filesystem::path FileSceneSource::FileOf(const std::string& sceneName) const {
  // The store appends ".json", so "menu" becomes scenes/menu.json under its root.
  return _store.FileOf(std::string(kSceneFolder) + "/" + sceneName);
}

void FileSceneSource::Build(PreparedScene& prepared, Scene& scene) {
  // The cast relies on `prepared` coming from this source. The roots are moved out, so a prepared
  // scene can be built only once.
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
