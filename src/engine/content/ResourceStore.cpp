#include "engine/content/ResourceStore.h"

#include <cstdlib>

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Asset.h"
#include "engine/content/ContentError.h"
#include "engine/content/detail/ContentFile.h"

namespace engine {
namespace {

bool LeavesRoot(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return true;
  return std::any_of(relative.begin(), relative.end(), [](const std::filesystem::path& part) { return part == ".."; });
}

// Pops the load under way however it ends.
class LoadingScope {
 public:
  LoadingScope(std::vector<std::string>& chain, const std::string& path) : _chain(chain) { _chain.push_back(path); }
  ~LoadingScope() { _chain.pop_back(); }
  LoadingScope(const LoadingScope&) = delete;
  LoadingScope& operator=(const LoadingScope&) = delete;

 private:
  std::vector<std::string>& _chain;
};

struct RegisteredLoader {
  std::string extension;
  ResourceStore::FileLoader load;
};

std::vector<RegisteredLoader>& FileLoaders() {
  static std::vector<RegisteredLoader> loaders;
  return loaders;
}

}  // namespace

void ResourceStore::RegisterFileLoader(std::string extension, FileLoader loader) {
  FileLoaders().push_back({std::move(extension), loader});
}

ResourceStore::ResourceStore(std::filesystem::path root) : _root(std::move(root)) {}

ResourceStore::~ResourceStore() = default;

std::filesystem::path ResourceStore::DefaultRoot() {
  if (const char* configured = std::getenv("SE_ASSETS_DIR"); configured && *configured) return configured;
  // The folder beside the program or above it (build/<preset>/ in a checkout).
  std::error_code error;
  std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  for (int up = 0; !error && up < 4 && !at.empty(); ++up, at = at.parent_path()) {
    std::error_code missing;
    if (std::filesystem::is_directory(at / "assets" / "Configs", missing)) return at / "assets";
  }
  return "assets";
}

ResourceStore& ResourceStore::Main() {
  static ResourceStore store(DefaultRoot());
  return store;
}

void ResourceStore::Reset(std::filesystem::path root) {
  _assets.clear();
  _root = std::move(root);
  _filesRead = 0;
}

std::filesystem::path ResourceStore::FileOf(const std::string& path) const {
  // Paths come from content; none may reach outside the assets.
  if (LeavesRoot(path)) throw ContentError(path, "", "an asset path must lie inside the assets folder");
  return _root / (path + ".json");
}

Asset& ResourceStore::Load(const std::string& path) {
  if (auto it = _assets.find(path); it != _assets.end()) return *it->second;
  std::filesystem::path file = FileOf(path);
  if (std::find(_loading.begin(), _loading.end(), path) != _loading.end()) {
    throw ContentError(file.string(), "",
                       fmt::format("assets refer to each other in a circle: {} -> {}", fmt::join(_loading, " -> "), path));
  }
  LoadingScope loading(_loading, path);
  ++_filesRead;
  std::unique_ptr<Asset> asset;
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) {
    for (const auto& loader : FileLoaders()) {
      std::filesystem::path other = _root / (path + loader.extension);
      if (std::filesystem::exists(other, missing)) {
        asset = loader.load(other);
        break;
      }
    }
  }
  if (!asset) asset = ReadJsonAsset(file);
  asset->_path = path;
  asset->SetName(std::filesystem::path(path).filename().string());
  Asset& loaded = *asset;
  _assets.emplace(path, std::move(asset));
  return loaded;
}

std::unique_ptr<Asset> ResourceStore::ReadJsonAsset(const std::filesystem::path& file) {
  ContentFile content = OpenContentFile(file);
  if (content.kind == ContentKind::Scene) {
    throw ContentError(content.shown, "", "this is a scene; scenes load through the world, not as assets");
  }
  return ReadAsset(content, *this);
}

Asset* ResourceStore::TryLoad(const std::string& path, std::string* why) {
  try {
    return &Load(path);
  } catch (const ContentError& e) {
    if (why) *why = e.what();
    return nullptr;
  }
}

}  // namespace engine
