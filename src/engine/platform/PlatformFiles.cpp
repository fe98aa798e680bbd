/*
 * Finds the game's data folder, and replaces or renames files through POSIX calls and
 * std::filesystem. WriteFileAtomically creates the folder, writes, syncs, closes and renames in
 * that order, and reaches the rename only when the earlier steps succeeded. It reports failures up
 * to and including the rename as an std::error_code, which LastError builds from errno straight
 * after a failed call. MoveAside takes its target name from AsidePath.
 */
#include "engine/platform/PlatformFiles.h"

#include <cstdlib>

#include <cerrno>
#include <ctime>
#include <string>
#include <utility>

#include <fcntl.h>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <unistd.h>


namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
  return {errno, std::generic_category()};
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : _fd(fd) {}
  ~Descriptor() {
    if (_fd >= 0) ::close(_fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  int Get() const { return _fd; }
  std::error_code Close() {
    // Gives up the descriptor before closing it, so the destructor sees -1 and cannot close the
    // same number twice, even when close reports an error.
    const int fd = std::exchange(_fd, -1);
    return ::close(fd) == 0 ? std::error_code() : LastError();
  }

 private:
  int _fd;
};

std::error_code WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(fd, content.data(), content.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return LastError();
    }
    // write may take fewer bytes than asked: after 4096 of 10000, the loop goes on with the
    // remaining 5904.
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

fs::path DataDirectory() {
  // XDG says a relative XDG_DATA_HOME is invalid and must be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  fs::path base;
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
    base = dataHome;
  } else if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    base = fs::path(home) / ".local" / "share";
  }
  // With neither variable usable, base is empty and the result is a relative path, resolved
  // against the working directory.
  return base / "squad-escort";
}

fs::path DataFilePath(std::string_view fileName) { return DataDirectory() / fileName; }

std::error_code WriteFileAtomically(const fs::path& file, std::string_view content) {
  std::error_code error;
  const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
  fs::create_directories(folder, error);
  if (error) return error;

  const fs::path temporary = file.string() + ".tmp";
  Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (out.Get() < 0) return LastError();
  error = WriteAll(out.Get(), content);
  if (!error && ::fsync(out.Get()) != 0) error = LastError();
  // Closes after a failed write too, but keeps the earlier error, which tells more about the
  // cause.
  if (const std::error_code closed = out.Close(); !error) error = closed;
  if (!error) fs::rename(temporary, file, error);
  if (error) {
    std::error_code ignored;
    fs::remove(temporary, ignored);
    return error;
  }
  // The rename itself is durable only once the folder is synced.
  Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.Get() >= 0) ::fsync(dir.Get());
  return {};
}

fs::path AsidePath(const fs::path& file) {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  const std::string base = fmt::format("{}.moved-aside-{:%Y%m%d-%H%M%S}", file.string(), local);
  fs::path aside = base;
  std::error_code error;
  // A second move within the same second gets the suffix -2, the next -3. If exists fails it
  // returns false, which ends the loop.
  for (int n = 2; fs::exists(aside, error); ++n) aside = fmt::format("{}-{}", base, n);
  return aside;
}

fs::path MoveAside(const fs::path& file, std::error_code& error) {
  fs::path aside = AsidePath(file);
  error.clear();
  fs::rename(file, aside, error);
  return aside;
}

}  // namespace engine
