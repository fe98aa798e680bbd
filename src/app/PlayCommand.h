#pragma once

#include <string>

namespace CLI {
class App;
}

namespace app {

/// The program without a subcommand: plays in a window where a display is
/// usable, otherwise (or with --headless) runs the bot and prints one JSON
/// line of results. --screenshot renders offscreen and writes a PNG.
class PlayCommand {
 public:
  explicit PlayCommand(CLI::App& program);

  int Run() const;

 private:
  int RunWindowed() const;
  int RunHeadless() const;
  int RunScreenshot() const;
  // --scene, or the game scene of GameConfig.
  std::string Scene() const;

  std::string _scene;
  bool _headless = false;
  static constexpr long long kDefaultHeadlessFrames = 900;
  long long _frames = 0;  // 0: until the window closes, or kDefaultHeadlessFrames headless
  std::string _save;
  unsigned long long _seed = 1;
  std::string _screenshot;
  long long _screenshotFrame = 60;
};

}  // namespace app
