#include "engine/platform/KestrowIntegration.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <system_error>
#include <utility>

#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/platform/PlatformFiles.h"
#include "engine/platform/UtcTimestamp.h"

namespace engine {
namespace {

using nlohmann::json;

json Event(std::string_view name) {
  return {{"time", FormatUtcTimestamp(std::chrono::system_clock::now())}, {"event", name}};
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

}  // namespace

KestrowIntegration::KestrowIntegration(World&) : KestrowIntegration(DataFilePath("analytics.log")) {}

KestrowIntegration::KestrowIntegration(std::filesystem::path logFile) : _path(std::move(logFile)) {}

KestrowIntegration::~KestrowIntegration() = default;

void KestrowIntegration::LevelStart(std::string_view levelIndex) {
  json event = Event("level_start");
  event["level"] = levelIndex;
  Append(Line(event));
}

void KestrowIntegration::LevelFinished(std::string_view levelIndex, LevelResult result, int seconds) {
  json event = Event("level_finished");
  event["level"] = levelIndex;
  event["result"] = ResultText(result);
  event["seconds"] = seconds;
  Append(Line(event));
}

void KestrowIntegration::UpgradeBought(std::string_view itemName, int levelIndex) {
  json event = Event("upgrade_bought");
  event["item"] = itemName;
  event["level"] = levelIndex;
  event["condition"] = "buy";
  Append(Line(event));
}

void KestrowIntegration::Append(const std::string& line) {
  if (!_file) {
    std::error_code error;
    if (_path.has_parent_path()) std::filesystem::create_directories(_path.parent_path(), error);
    _file.reset(std::fopen(_path.c_str(), "a"));
    if (!_file) {
      WarnOnce(error ? error.message() : std::strerror(errno));
      return;
    }
  }
  if (std::fputs(line.c_str(), _file.get()) < 0 || std::fflush(_file.get()) != 0) {
    WarnOnce(std::strerror(errno));
    // Reopened on the next event, which may find the disk writable again.
    _file.reset();
  }
}

void KestrowIntegration::WarnOnce(std::string_view what) {
  if (std::exchange(_warned, true)) return;
  spdlog::warn("analytics log '{}' cannot be written ({}); events are dropped while it stays so",
               _path.string(), what);
}

}  // namespace engine
