#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "app/bot/BotOptions.h"

namespace CLI {
class App;
class Option;
}  // namespace CLI

namespace engine {
class World;
}  // namespace engine

namespace app {

/// "2030-01-02T08:30:00Z" or "2030-01-02T08:30:00.250Z"; empty for anything else.
std::optional<std::chrono::system_clock::time_point> ParseClock(const std::string& text);

/// The program without a subcommand: plays in a window where a display is
/// usable, otherwise (or with --headless) runs the bot and prints one JSON
/// line of results. --bot or --levels plays whole levels of the game headless
/// and prints a line per level and a summary. --screenshot renders offscreen
/// and writes a PNG, of the bot's play with --bot.
/// Bot runs (headless, screenshot) without --save play on a throw-away save,
/// so that they repeat exactly and never change the player's progress.
class PlayCommand {
 public:
  explicit PlayCommand(CLI::App& program);

  /// The exit code. Throws UsageError, before anything is played or written,
  /// when an option's value cannot be used.
  int Run() const;

 private:
  bool BotPlays() const;
  void CheckPaths() const;
  // --start-level and --upgrade-budget set up a run of levels, within the sequence.
  void CheckLevelRun() const;
  void ChooseSave() const;
  void CheckScene() const;
  void StartWallClock(engine::World& world) const;
  int RunWindowed() const;
  int RunHeadless() const;
  int RunLevels() const;
  bool PlaysLevels() const;
  int RunScreenshot() const;
  // --scene, or the boot scene of GameConfig.
  std::string Scene() const;

  std::string _scene;
  bool _headless = false;
  static constexpr long long kDefaultHeadlessFrames = 900;
  long long _frames = 0;  // 0: until the window closes, or kDefaultHeadlessFrames headless
  std::string _save;
  unsigned long long _seed = 1;
  bool _bot = false;
  BotOptions _botOptions;
  CLI::Option* _levelsOption = nullptr;
  CLI::Option* _startLevelOption = nullptr;
  CLI::Option* _upgradeBudgetOption = nullptr;
  std::string _screenshot;
  long long _screenshotFrame = 60;
  bool _firstFrameTime = false;
};

}  // namespace app
