#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/scene/World.h"

namespace engine {

SE_ENUM(LevelResult, Win, Lose);

/// The facade of the publisher's analytics SDK. Here every call appends one
/// JSON line to an analytics log; the shape of the lines is ours, not the SDK's:
///
///   {"time":"2030-01-02T08:30:00.250Z","event":"level_start","level":"7"}
///   {"time":"...","event":"level_finished","level":"7","result":"win","seconds":12}
///   {"time":"...","event":"upgrade_bought","item":"Damage","level":5,"condition":"buy"}
///
/// Each line reaches the file in one write to the end of it (no buffering in
/// the process), so a crash or a kill loses at most the line being written
/// and never mixes two. A torn last line left by such an end (or by a full
/// disk) is cut off when the log is next opened, with a warning, so the next
/// line starts on a line of its own.
///
/// Reporting never disturbs the game: a log that cannot be written is
/// warned about once and the events are dropped.
class KestrowIntegration final : public WorldService {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  using Now = std::function<TimePoint()>;

  /// Logs beside the save in use ("analytics.log" in the game's data
  /// directory for the player's own save), stamped by the world's WallClock;
  /// keeps no log while the save is a throw-away one.
  explicit KestrowIntegration(World& world);
  /// Logs to `logFile`, created with its folders on first use; no log when
  /// empty. Lines are stamped with `now`.
  explicit KestrowIntegration(std::optional<std::filesystem::path> logFile, Now now = SystemNow);
  ~KestrowIntegration() override;
  KestrowIntegration(const KestrowIntegration&) = delete;
  KestrowIntegration& operator=(const KestrowIntegration&) = delete;

  /// A level was loaded; `levelIndex` as decimal text.
  void LevelStart(std::string_view levelIndex);
  /// A level was won or lost after `seconds` of play, in whole seconds.
  void LevelFinished(std::string_view levelIndex, LevelResult result, int seconds);
  /// A shop item's upgrade was bought (the only change condition the game reports).
  void UpgradeBought(std::string_view itemName, int levelIndex);

  /// Empty when no log is kept.
  const std::optional<std::filesystem::path>& Path() const { return _path; }

 private:
  static TimePoint SystemNow() { return std::chrono::system_clock::now(); }

  void Append(const std::string& line);
  bool Open();
  void Close();
  void WarnOnce(std::string_view what);

  std::optional<std::filesystem::path> _path;
  Now _now;
  int _fd = -1;
  bool _warned = false;
};

}  // namespace engine
