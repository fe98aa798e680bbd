#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/World.h"

namespace engine {

/// What the game asks of the program around it: a frame rate to aim for,
/// a web page opened in the user's browser, and leaving.
class Application final : public WorldService {
 public:
  /// Starts the program that shows `url`; false when it could not be started.
  using UrlLauncher = std::function<bool(const std::string& url)>;

  explicit Application(World& world);

  /// Frames per second the frame loop aims for; 0 or less: no cap.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

  /// Opens an http or https address in the browser, without a shell, by
  /// `xdg-open` unless another launcher is set. Anything else (file:,
  /// javascript:, no scheme, spaces or control characters) is refused with
  /// a warning. True when the launcher started.
  bool OpenURL(std::string_view url);
  void SetUrlLauncher(UrlLauncher launcher) { _launch = std::move(launcher); }
  /// True for an absolute http or https address with a host.
  static bool IsWebUrl(std::string_view url);

  /// Asks the frame loop to end after the current frame.
  void Quit() { _quitRequested = true; }
  bool QuitRequested() const { return _quitRequested; }

 private:
  int _targetFrameRate = 60;
  UrlLauncher _launch;
  bool _quitRequested = false;
};

}  // namespace engine
