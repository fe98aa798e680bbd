/*
 * Tells in words why a path cannot be used, or returns empty when nothing stands in the way. Both
 * public checks look at the file itself first and then at a folder through the shared helpers,
 * asking only for status and permissions.
 */
#include "app/PathChecks.h"

#include <cerrno>
#include <cstring>

#include <fmt/format.h>
#include <unistd.h>

namespace app {
namespace {

namespace fs = std::filesystem;

// "shot.png" has no parent path and gives ".", while "out/shot.png" gives "out".
fs::path FolderOf(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Why the process may not access `path` in `mode`; empty when it may.
std::optional<std::string> AccessDenied(const fs::path& path, int mode) {
  if (::access(path.c_str(), mode) == 0) return std::nullopt;
  return std::string(std::strerror(errno));
}

std::optional<std::string> WhyNotAFolderToWriteIn(const fs::path& folder) {
  std::error_code error;
  const fs::file_status status = fs::status(folder, error);
  if (!fs::exists(status)) return fmt::format("the folder '{}' does not exist", folder.string());
  if (!fs::is_directory(status)) return fmt::format("'{}' is not a folder", folder.string());
  // Making an entry in a folder takes search permission (X_OK) as well as write permission.
  if (auto denied = AccessDenied(folder, W_OK | X_OK)) {
    return fmt::format("the folder '{}' cannot be written to: {}", folder.string(), *denied);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> WhyFileCannotBeWritten(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) return std::string("it is a folder");
  if (auto why = WhyNotAFolderToWriteIn(FolderOf(file))) return why;
  // A new file needs only its folder; one that exists must also be writable itself.
  if (fs::exists(status)) {
    if (auto denied = AccessDenied(file, W_OK)) return fmt::format("it cannot be overwritten: {}", *denied);
  }
  return std::nullopt;
}

std::optional<std::string> WhySaveCannotBeUsed(const fs::path& file) {
  std::error_code error;
  const fs::file_status status = fs::status(file, error);
  if (fs::is_directory(status)) return std::string("it is a folder, not a save file");
  if (fs::exists(status)) {
    if (!fs::is_regular_file(status)) return std::string("it is not a regular file");
    if (auto denied = AccessDenied(file, R_OK | W_OK)) {
      return fmt::format("it cannot be read and written: {}", *denied);
    }
    return std::nullopt;
  }
  // The store creates missing folders: the nearest one there is decides.
  fs::path folder = FolderOf(file);
  // With only "a" present, "a/b/c/save" walks from "a/b/c" over "a/b" to "a". A relative path of
  // which nothing exists runs out of parents and ends at the current folder; an absolute one ends
  // at the root at the latest.
  while (!fs::exists(folder, error)) {
    if (!folder.has_parent_path()) {
      folder = ".";
      break;
    }
    folder = folder.parent_path();
  }
  return WhyNotAFolderToWriteIn(folder);
}

}  // namespace app
