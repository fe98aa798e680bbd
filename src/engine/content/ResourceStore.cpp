/*
 * Loads assets by path from a root folder and keeps them, so that later loads of a path return the
 * same object. Load brings the path to one spelling, looks in the cache, refuses circles and
 * overlong chains, then reads the .json file or, failing that, tries the registered loaders by
 * extension. Reading an asset can call Load again for those it refers to, and `_loading` lists the
 * paths under way. The store owns its assets: references to them last until Reset or its
 * destruction.
 */
#include "engine/content/ResourceStore.h"

#include <cstdlib>

#include <algorithm>

#include <fmt/format.h>

#include "engine/content/Asset.h"
#include "engine/content/ContentError.h"
#include "engine/content/detail/ContentFile.h"
#include "engine/content/detail/JsonText.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

const char* const kOutside = "an asset path must lie inside the assets folder";

// Loads reach through references, file by file; a chain longer than any
// content needs is refused before its recursion exhausts the stack.
constexpr std::size_t kMaxLoadChain = 16;

// The one spelling of an asset path, so that "./x", "x//y" and "x/y" share
// one cache entry; throws for a path that could reach outside the root.
std::string Normalised(const std::string& path) {
  fs::path given(path);
  // The parts are checked before normalising, which would hide a "..": "a/../b" becomes "b". So
  // ".." is refused even where it would stay inside.
  bool leaves = given.empty() || given.is_absolute() || given.has_root_name() ||
                std::any_of(given.begin(), given.end(), [](const fs::path& part) { return part == ".."; });
  if (leaves) throw ContentError(path, "", kOutside);
  fs::path normal = given.lexically_normal();
  // "ui/" has no file name after normalising, and "." names the root folder itself.
  if (!normal.has_filename() || normal.filename() == ".") throw ContentError(path, "", "an asset path must name a file");
  return normal.generic_string();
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

// The list is built on first use, so loaders can be registered during static initialisation in
// whatever order that runs.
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
  // A variable that is set but empty counts as unset.
  if (const char* configured = std::getenv("SE_ASSETS_DIR"); configured && *configured) return configured;
  // The folder beside the program or above it (build/<preset>/ in a checkout).
  std::error_code error;
  std::filesystem::path at = std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
  // A program in /p/build/debug tries that folder, then /p/build, /p and /. The count also ends
  // the loop at the top, where the parent of / is / again. If the link could not be read, no
  // folder is tried.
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
  // Destroys the cached assets, so no reference from an earlier Load may be used afterwards.
  _assets.clear();
  _root = std::move(root);
  _filesRead = 0;
}

fs::path ResourceStore::Inside(const fs::path& file, const std::string& path) const {
  // Paths come from content; none may reach outside the assets, not even through a symbolic link.
  std::error_code error;
  // weakly_canonical follows links in the part that exists and accepts a missing rest, so absent
  // files can be checked too. The root is resolved as well, or a root reached through a link would
  // not match its own files.
  fs::path root = fs::weakly_canonical(_root, error);
  fs::path resolved = error ? fs::path() : fs::weakly_canonical(file, error);
  if (error) throw ContentError(file.string(), "", "cannot be read: " + error.message());
  fs::path relative = resolved.lexically_relative(root);
  // Under root /a, the file /a/x gives "x", while /b/x gives "../b/x" and is refused.
  if (relative.empty() || *relative.begin() == "..") throw ContentError(path, "", kOutside);
  return file;
}

fs::path ResourceStore::FileOf(const std::string& path) const {
  std::string normal = Normalised(path);
  return Inside(_root / (normal + ".json"), normal);
}

Asset& ResourceStore::Load(const std::string& given) {
  std::string path = Normalised(given);
  // An asset enters the cache only after it is read, so one still being loaded is not found here
  // but by the circle check below.
  if (auto it = _assets.find(path); it != _assets.end()) return *it->second;
  fs::path file = FileOf(path);
  if (auto start = std::find(_loading.begin(), _loading.end(), path); start != _loading.end()) {
    // Told from its first member by name, so the circle reads the same whichever load ran into it.
    std::vector<std::string> circle(start, _loading.end());
    // If c refers to a, a to b and b to c, the chain c, a, b is told as a -> b -> c -> a.
    std::rotate(circle.begin(), std::min_element(circle.begin(), circle.end()), circle.end());
    throw ContentError(FileOf(circle.front()).string(), "",
                       fmt::format("assets refer to each other in a circle: {} -> {}", fmt::join(circle, " -> "),
                                   circle.front()));
  }
  if (_loading.size() >= kMaxLoadChain) {
    throw ContentError(file.string(), "",
                       fmt::format("assets refer to each other more than {} deep: {} -> {}", kMaxLoadChain,
                                   fmt::join(_loading, " -> "), path));
  }
  // Pushed only after both checks, as the circle search would otherwise find the path itself.
  LoadingScope loading(_loading, path);
  ++_filesRead;
  std::unique_ptr<Asset> asset = ReadFile(file, path);
  asset->_path = path;
  asset->SetName(fs::path(path).filename().string());
  Asset& loaded = *asset;
  // A load that throws never gets here, so it leaves no entry and the next try reads the file
  // again. `loaded` stays valid because moving the pointer does not move the asset.
  _assets.emplace(path, std::move(asset));
  return loaded;
}

std::unique_ptr<Asset> ResourceStore::ReadFile(const fs::path& file, const std::string& path) {
  std::error_code error;
  // Anything but "not found" goes to the JSON reader, so a .json file wins over the other
  // extensions and one that cannot be examined is not reported as missing.
  if (fs::status(file, error).type() != fs::file_type::not_found) return ReadJsonAsset(file);
  std::vector<std::string> alternatives;
  for (const auto& loader : FileLoaders()) {
    // Each candidate is checked anew, since it may be a link of its own.
    fs::path other = Inside(_root / (path + loader.extension), path);
    if (fs::status(other, error).type() != fs::file_type::not_found) {
      CheckReadableFile(other, other.string());
      return loader.load(other);
    }
    alternatives.push_back(other.filename().string());
  }
  if (alternatives.empty()) return ReadJsonAsset(file);
  throw ContentError(file.string(), "", fmt::format("no such file (nor {})", fmt::join(alternatives, ", ")));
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
    // Only a ContentError becomes null with a reason; other exceptions pass through to the caller.
    if (why) *why = e.what();
    return nullptr;
  }
}

}  // namespace engine
