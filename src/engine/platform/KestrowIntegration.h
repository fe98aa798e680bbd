#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Enum.h"
#include "engine/scene/World.h"

namespace engine {

SE_ENUM(LevelResult, Win, Lose);

/// The facade of the publisher's analytics SDK. Here every call appends one
/// JSON line to an analytics log, flushed at once; the shape of the lines is
/// ours, not the SDK's:
///
///   {"time":"2030-01-02T08:30:00.250Z","event":"level_start","level":"7"}
///   {"time":"...","event":"level_finished","level":"7","result":"win","seconds":12}
///   {"time":"...","event":"upgrade_bought","item":"Damage","level":5,"condition":"buy"}
///
/// Reporting never disturbs the game: a log that cannot be written is
/// warned about once and the events are dropped.
class KestrowIntegration final : public WorldService {
 public:
  /// Logs to "analytics.log" in the game's data directory.
  explicit KestrowIntegration(World& world);
  /// Logs to `logFile`, created with its folders on first use.
  explicit KestrowIntegration(std::filesystem::path logFile);
  ~KestrowIntegration() override;
  KestrowIntegration(const KestrowIntegration&) = delete;
  KestrowIntegration& operator=(const KestrowIntegration&) = delete;

  /// A level was loaded; `levelIndex` as decimal text.
  void LevelStart(std::string_view levelIndex);
  /// A level was won or lost after `seconds` of play, in whole seconds.
  void LevelFinished(std::string_view levelIndex, LevelResult result, int seconds);
  /// A shop item's upgrade was bought (the only change condition the game reports).
  void UpgradeBought(std::string_view itemName, int levelIndex);

  const std::filesystem::path& Path() const { return _path; }

 private:
  struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
  };

  void Append(const std::string& line);
  void WarnOnce(std::string_view what);

  std::filesystem::path _path;
  std::unique_ptr<std::FILE, CloseFile> _file;
  bool _warned = false;
};

}  // namespace engine
