#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/ValueType.h"

namespace engine {

class Asset;
class GameObject;
class ResourceStore;

/// What a content file holds, told by its top-level key: "class" (an asset),
/// "template" or "objects" (a scene).
enum class ContentKind { Asset, Template, Scene };

struct ContentFile {
  std::string shown;  // the file as messages name it
  Json json;
  ContentKind kind;
};

/// Reads and parses a file and tells its kind; throws ContentError.
ContentFile OpenContentFile(const std::filesystem::path& file);
/// The same for text already read, named `shown` in messages.
ContentFile ParseContentFile(std::string shown, std::string_view text);

/// The asset or template an opened file holds; throws ContentError with
/// every problem of the file.
std::unique_ptr<Asset> ReadAsset(const ContentFile& file, ResourceStore& store);
/// The root objects of an opened scene file, detached; throws ContentError.
std::vector<std::unique_ptr<GameObject>> ReadScene(const ContentFile& file, ResourceStore& store);

/// Reads an opened scene file one root object at a time, for loads spread over
/// frames. Problems are kept as they are found; Finish throws all of them, as
/// ReadScene does. `file` must outlive the reader.
class SceneFileReader {
 public:
  SceneFileReader(const ContentFile& file, ResourceStore& store);

  std::size_t RootCount() const { return _rootCount; }
  std::size_t RootsRead() const { return _next; }
  bool AllRead() const { return _next >= _rootCount; }
  void ReadNextRoot();
  /// Sets the references between objects; the roots, detached. Throws ContentError.
  std::vector<std::unique_ptr<GameObject>> Finish();

 private:
  const ContentFile& _file;
  ReadContext _context;
  std::size_t _rootCount = 0;
  std::size_t _next = 0;
  std::vector<std::unique_ptr<GameObject>> _roots;
};

}  // namespace engine
