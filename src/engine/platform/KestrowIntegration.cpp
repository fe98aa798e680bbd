#include "engine/platform/KestrowIntegration.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"

namespace engine {
namespace {

using nlohmann::json;

json Event(KestrowIntegration::TimePoint time, std::string_view name) {
  return {{"time", FormatUtcTimestamp(time)}, {"event", name}};
}

std::string ResultText(LevelResult result) {
  std::string text(EnumName(result));
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Line(const json& event) {
  // Names come from content; bad UTF-8 in one must not throw into the game.
  return event.dump(-1, ' ', false, json::error_handler_t::replace) + '\n';
}

// The length of `fd`'s content up to and with its last line end: what stays of a file whose
// last line was torn. -1 when it cannot be read.
off_t WholeLinesLength(int fd, off_t size) {
  char chunk[4096];
  for (off_t end = size; end > 0;) {
    const off_t start = std::max<off_t>(0, end - static_cast<off_t>(sizeof chunk));
    const auto length = static_cast<std::size_t>(end - start);
    if (pread(fd, chunk, length, start) != static_cast<ssize_t>(length)) return -1;
    for (std::size_t i = length; i > 0; --i) {
      if (chunk[i - 1] == '\n') return start + static_cast<off_t>(i);
    }
    end = start;
  }
  return 0;
}

}  // namespace

KestrowIntegration::KestrowIntegration(World& world)
    : KestrowIntegration(PlatformFileBesideStore("analytics.log"),
                         [&clock = world.Service<WallClock>()] { return clock.Now(); }) {}

KestrowIntegration::KestrowIntegration(std::optional<std::filesystem::path> logFile, Now now)
    : _path(std::move(logFile)), _now(std::move(now)) {}

KestrowIntegration::~KestrowIntegration() { Close(); }

void KestrowIntegration::LevelStart(std::string_view levelIndex) {
  json event = Event(_now(), "level_start");
  event["level"] = levelIndex;
  Append(Line(event));
}

void KestrowIntegration::LevelFinished(std::string_view levelIndex, LevelResult result, int seconds) {
  json event = Event(_now(), "level_finished");
  event["level"] = levelIndex;
  event["result"] = ResultText(result);
  event["seconds"] = seconds;
  Append(Line(event));
}

void KestrowIntegration::UpgradeBought(std::string_view itemName, int levelIndex) {
  json event = Event(_now(), "upgrade_bought");
  event["item"] = itemName;
  event["level"] = levelIndex;
  event["condition"] = "buy";
  Append(Line(event));
}

void KestrowIntegration::Append(const std::string& line) {
  if (!_path || (_fd < 0 && !Open())) return;
  // One write for the whole line: appends of a line are never interleaved with another's,
  // and a kill leaves the line either whole or not there.
  std::size_t written = 0;
  while (written < line.size()) {
    const ssize_t n = write(_fd, line.data() + written, line.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      WarnOnce(n < 0 ? std::strerror(errno) : "nothing was written");
      // Reopened on the next event, which may find the disk writable again and cuts off
      // what part of this line got through.
      Close();
      return;
    }
    written += static_cast<std::size_t>(n);
  }
}

bool KestrowIntegration::Open() {
  std::error_code error;
  if (_path->has_parent_path()) std::filesystem::create_directories(_path->parent_path(), error);
  _fd = open(_path->c_str(), O_RDWR | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (_fd < 0) {
    WarnOnce(error ? error.message() : std::strerror(errno));
    return false;
  }
  struct stat info {};
  if (fstat(_fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    WarnOnce("it is not a regular file");
    Close();
    return false;
  }
  const off_t whole = info.st_size > 0 ? WholeLinesLength(_fd, info.st_size) : 0;
  if (whole < 0) {
    WarnOnce(std::strerror(errno));
    Close();
    return false;
  }
  if (whole < info.st_size) {
    if (ftruncate(_fd, whole) != 0) {
      WarnOnce(std::strerror(errno));
      Close();
      return false;
    }
    spdlog::warn("analytics log '{}' ended in a torn line (the game stopped while writing it); cut off its {} bytes",
                 _path->string(), info.st_size - whole);
  }
  return true;
}

void KestrowIntegration::Close() {
  if (_fd >= 0) close(_fd);
  _fd = -1;
}

void KestrowIntegration::WarnOnce(std::string_view what) {
  if (std::exchange(_warned, true)) return;
  spdlog::warn("analytics log '{}' cannot be written ({}); events are dropped while it stays so",
               _path->string(), what);
}

}  // namespace engine
