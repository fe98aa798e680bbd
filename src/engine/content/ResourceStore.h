#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Asset;

/// Assets by path: "Configs/GameConfig" is the file Configs/GameConfig.json
/// under the assets root. An asset is read on first use, kept for the life of
/// the store and owned by it. A file with problems is refused as a whole and
/// nothing of it is kept (see assets/README.md for the format).
class ResourceStore {
 public:
  explicit ResourceStore(std::filesystem::path root = "assets");
  ~ResourceStore();
  ResourceStore(const ResourceStore&) = delete;
  ResourceStore& operator=(const ResourceStore&) = delete;

  /// The store the program loads from, reading from DefaultRoot().
  static ResourceStore& Main();
  /// $SE_ASSETS_DIR when set; else the first "assets" folder (one holding
  /// Configs/) beside the program or up to three folders above it; else
  /// "assets" in the working directory.
  static std::filesystem::path DefaultRoot();

  const std::filesystem::path& Root() const { return _root; }
  /// Drops every asset (destroying them) and reads from `root` from now on;
  /// for tools and tests.
  void Reset(std::filesystem::path root);

  /// The asset at `path`; throws ContentError when it is missing or bad.
  /// "./x", "x//y" and "x" name one asset.
  Asset& Load(const std::string& path);
  /// The asset at `path`, or null with the reason in `why`.
  Asset* TryLoad(const std::string& path, std::string* why = nullptr);
  /// The file behind an asset path; throws ContentError for a path that
  /// leaves the root, also through a symbolic link.
  std::filesystem::path FileOf(const std::string& path) const;
  /// Reads a file that is not JSON (a sound, an image) into an asset; throws
  /// ContentError naming the file when it cannot.
  using FileLoader = std::unique_ptr<Asset> (*)(const std::filesystem::path& file);
  /// Lets assets at "sounds/Click" come from "sounds/Click.ogg" when there is
  /// no "sounds/Click.json". Services register their kinds at start-up.
  static void RegisterFileLoader(std::string extension, FileLoader loader);

  /// How many files the store has read (cached loads read none).
  int FilesRead() const { return _filesRead; }

 private:
  // `file` itself when it lies inside the root once links are followed.
  std::filesystem::path Inside(const std::filesystem::path& file, const std::string& path) const;
  std::unique_ptr<Asset> ReadFile(const std::filesystem::path& file, const std::string& path);
  std::unique_ptr<Asset> ReadJsonAsset(const std::filesystem::path& file);

  std::filesystem::path _root;
  std::unordered_map<std::string, std::unique_ptr<Asset>> _assets;
  std::vector<std::string> _loading;  // the chain of loads under way, to refuse circles
  int _filesRead = 0;
};

}  // namespace engine
