#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/scene/World.h"

namespace engine {

// In this order the members take the phone platform's numbers: Default is 3, High 4.
SE_ENUM(NotificationImportance, None, Min, Low, Default, High);

/// A category of notifications the player can tune on the phone.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;

  bool operator==(const NotificationChannel&) const = default;
};

/// One notification waiting for its time.
struct ScheduledNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string text;
  std::chrono::system_clock::time_point fireTime;

  bool operator==(const ScheduledNotification&) const = default;
};

/// Local notification channels and the notifications scheduled on them,
/// kept in a small JSON file so they survive restarts. Every change
/// rewrites the file atomically. A file that cannot be read as ours is moved
/// aside (renamed, never deleted) with a logged error and the service starts
/// empty; a failed write is logged and the state stays in memory.
class LocalNotifications final : public WorldService {
 public:
  /// Keeps its state beside the save in use ("notifications.json" in the
  /// game's data directory for the player's own save); in memory only while
  /// the save is a throw-away one.
  explicit LocalNotifications(World& world);
  /// Keeps its state in `file`; in memory only when empty.
  explicit LocalNotifications(std::optional<std::filesystem::path> file);

  /// Adds the channel, or replaces the registered one with the same id.
  void RegisterChannel(NotificationChannel channel);
  const std::vector<NotificationChannel>& Channels() const { return _channels; }

  /// Schedules a notification on a registered channel, its time kept to the
  /// millisecond. Returns the id Cancel takes (ids are never reused), or
  /// empty, with a warning, for a channel that was not registered.
  std::optional<int> Schedule(std::string channelId, std::string title, std::string text,
                              std::chrono::system_clock::time_point fireTime);
  /// False when no notification has that id.
  bool Cancel(int id);
  void CancelAll();
  /// In the order they were scheduled.
  const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }

  /// Empty when the state is kept in memory only.
  const std::optional<std::filesystem::path>& Path() const { return _path; }

 private:
  void Load();
  void Save() const;

  std::optional<std::filesystem::path> _path;
  // False when a bad file could not be moved aside: it must not be overwritten.
  bool _writable = true;
  int _nextId = 1;
  std::vector<NotificationChannel> _channels;
  std::vector<ScheduledNotification> _scheduled;
};

}  // namespace engine
