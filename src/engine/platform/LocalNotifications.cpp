/*
 * Keeps notification channels and scheduled notifications in memory and mirrors them to a JSON
 * file. The constructor loads the file when there is a path, and each method that changes the
 * state ends in Save, which writes the whole state again. The readers at the top throw BadFile on
 * a wrong field, and Load turns that into moving the file aside. When the file can be neither used
 * nor moved, _writable goes false and Save does nothing for the rest of the run.
 */
#include "engine/platform/LocalNotifications.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <system_error>
#include <utility>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/platform/PlatformFiles.h"
#include "engine/platform/UtcTimestamp.h"

namespace engine {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Load accepts exactly this number; a file with a lower or higher one is moved aside.
constexpr int kFileVersion = 1;

// Why a file is not a notifications file of ours.
class BadFile : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string Text(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_string()) throw BadFile(fmt::format("'{}' is missing or not text", key));
  return it->get<std::string>();
}

// A number written as 1.0 is refused too, since the parser holds it as floating point.
int Number(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_number_integer()) {
    throw BadFile(fmt::format("'{}' is missing or not a whole number", key));
  }
  return it->get<int>();
}

// The result points into `object`, which must outlive the loop over it.
const json& List(const json& object, const char* key) {
  const auto it = object.find(key);
  if (it == object.end() || !it->is_array()) throw BadFile(fmt::format("'{}' is missing or not a list", key));
  return *it;
}

NotificationChannel ReadChannel(const json& entry) {
  const std::string importance = Text(entry, "importance");
  // One unknown name refuses the whole file, not just this channel, because the exception leaves
  // Load's parsing block.
  const auto level = EnumFromName<NotificationImportance>(importance);
  if (!level) throw BadFile(fmt::format("channel importance '{}' is unknown", importance));
  return {Text(entry, "id"), Text(entry, "name"), Text(entry, "description"), *level};
}

ScheduledNotification ReadNotification(const json& entry) {
  const std::string fireTime = Text(entry, "fireTime");
  const auto time = ParseUtcTimestamp(fireTime);
  if (!time) throw BadFile(fmt::format("fire time '{}' is not a UTC timestamp", fireTime));
  return {Number(entry, "id"), Text(entry, "channel"), Text(entry, "title"), Text(entry, "text"), *time};
}

}  // namespace

LocalNotifications::LocalNotifications(World&) : LocalNotifications(PlatformFileBesideStore("notifications.json")) {}

// Without a path nothing is loaded, and Save returns at once for the same reason.
LocalNotifications::LocalNotifications(std::optional<fs::path> file) : _path(std::move(file)) {
  if (_path) Load();
}

void LocalNotifications::RegisterChannel(NotificationChannel channel) {
  if (channel.id.empty()) {
    spdlog::warn("notifications: a channel needs an id; '{}' was not registered", channel.name);
    return;
  }
  const auto same = std::find_if(_channels.begin(), _channels.end(),
                                 [&](const NotificationChannel& c) { return c.id == channel.id; });
  if (same != _channels.end()) {
    // Registering an unchanged channel again, as a game may do at each start, costs no file write.
    if (*same == channel) return;
    *same = std::move(channel);
  } else {
    _channels.push_back(std::move(channel));
  }
  Save();
}

std::optional<int> LocalNotifications::Schedule(std::string channelId, std::string title, std::string text,
                                                std::chrono::system_clock::time_point fireTime) {
  // Checked before an id is taken, so a refused call changes nothing and writes nothing.
  const bool known = std::any_of(_channels.begin(), _channels.end(),
                                 [&](const NotificationChannel& c) { return c.id == channelId; });
  if (!known) {
    spdlog::warn("notifications: '{}' not scheduled: no channel '{}' is registered", title, channelId);
    return std::nullopt;
  }
  // The raised counter is saved with the notification, so an id stays used after a cancel and a
  // restart.
  const int id = _nextId++;
  // Kept as the file keeps it, so what is scheduled equals what is read back.
  const auto time = std::chrono::floor<std::chrono::milliseconds>(fireTime);
  _scheduled.push_back({id, std::move(channelId), std::move(title), std::move(text), time});
  Save();
  return id;
}

bool LocalNotifications::Cancel(int id) {
  const auto it = std::find_if(_scheduled.begin(), _scheduled.end(),
                               [id](const ScheduledNotification& n) { return n.id == id; });
  // An unknown id, or one cancelled before, leaves the file alone.
  if (it == _scheduled.end()) return false;
  _scheduled.erase(it);
  Save();
  return true;
}

void LocalNotifications::CancelAll() {
  if (_scheduled.empty()) return;
  _scheduled.clear();
  Save();
}

// Ends in one of three ways: the state is read, the service starts empty with a file it may write,
// or it starts empty with _writable false because the file in place must survive. Runs from the
// constructor, so the members still hold their defaults.
void LocalNotifications::Load() {
  const fs::path& path = *_path;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::error_code error;
    // A missing file is a first start. One that is there but unreadable must
    // not be replaced by the next write.
    if (fs::exists(path, error)) {
      _writable = false;
      spdlog::error("notifications file '{}' cannot be opened; notifications are kept in memory only",
                    path.string());
    }
    return;
  }
  std::string content;
  try {
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure& error) {
    // A folder in its place, an I/O error: not a file to replace either.
    _writable = false;
    spdlog::error("notifications file '{}' cannot be read ({}); notifications are kept in memory only",
                  path.string(), error.what());
    return;
  }
  std::string reason;
  try {
    const json root = json::parse(content);
    if (!root.is_object()) throw BadFile("it is not a JSON object");
    // Checked before the lists are read, so a file in another format is reported by its version
    // and not by some field that differs.
    if (const int version = Number(root, "version"); version != kFileVersion) {
      throw BadFile(fmt::format("it has version {}, this build reads version {}", version, kFileVersion));
    }
    // Everything is read into locals first; an exception halfway leaves the members empty rather
    // than partly filled.
    std::vector<NotificationChannel> channels;
    for (const json& entry : List(root, "channels")) channels.push_back(ReadChannel(entry));
    std::vector<ScheduledNotification> scheduled;
    int nextId = Number(root, "nextId");
    for (const json& entry : List(root, "notifications")) {
      scheduled.push_back(ReadNotification(entry));
      // Guards against a counter that lags behind the entries: nextId 5 with a notification of id
      // 9 gives 10.
      nextId = std::max(nextId, scheduled.back().id + 1);
    }
    _channels = std::move(channels);
    _scheduled = std::move(scheduled);
    _nextId = nextId;
    return;
  } catch (const json::exception& error) {
    // Both reasons are worded to follow the file's name in the log messages below.
    reason = fmt::format("is not valid JSON ({})", error.what());
  } catch (const BadFile& error) {
    reason = fmt::format("is not one of ours: {}", error.what());
  }
  std::error_code error;
  // After a successful move _writable stays true, so the next change creates a fresh file at the
  // old path.
  const fs::path aside = MoveAside(path, error);
  if (error) {
    _writable = false;
    spdlog::error(
        "notifications file '{}' {}, and moving it to '{}' failed ({}); notifications are kept in memory only",
        path.string(), reason, aside.string(), error.message());
    return;
  }
  spdlog::error("notifications file '{}' {}; moved it to '{}' and started with no notifications", path.string(),
                reason, aside.string());
}

// A failed write does not clear _writable. The next change tries again, and as it writes the full
// state, it also brings over what the failed one missed.
void LocalNotifications::Save() const {
  if (!_path || !_writable) return;
  json channels = json::array();
  for (const NotificationChannel& c : _channels) {
    // The keys here must match those ReadChannel asks for, or the next start would move the file
    // aside. Importance is stored by name, so the file does not depend on the enum's numbers.
    channels.push_back(
        {{"id", c.id}, {"name", c.name}, {"description", c.description}, {"importance", EnumName(c.importance)}});
  }
  json notifications = json::array();
  for (const ScheduledNotification& n : _scheduled) {
    // ReadNotification reads these same keys; the time goes out as UTC text that ParseUtcTimestamp
    // has to accept.
    notifications.push_back({{"id", n.id},
                             {"channel", n.channelId},
                             {"title", n.title},
                             {"text", n.text},
                             {"fireTime", FormatUtcTimestamp(n.fireTime)}});
  }
  const json root = {
      {"version", kFileVersion}, {"nextId", _nextId}, {"channels", channels}, {"notifications", notifications}};
  // Texts come from the game; bad UTF-8 in one must not throw into it.
  const std::string content = root.dump(2, ' ', false, json::error_handler_t::replace) + '\n';
  // The write replaces the file as a whole, so a failure is only logged and the state in memory
  // stands.
  if (const std::error_code error = WriteFileAtomically(*_path, content)) {
    spdlog::error("notifications file '{}' cannot be written ({}); changes are kept for this run only",
                  _path->string(), error.message());
  }
}

}  // namespace engine
