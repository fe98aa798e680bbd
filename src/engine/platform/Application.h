#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/World.h"
#include "engine/time/Clock.h"

namespace engine {

/// What the game asks of the program around it: a frame rate to aim for,
/// a web page opened in the user's browser, and leaving.
class Application final : public WorldService {
 public:
  /// Starts the program that shows `url`; false when it could not be started.
  using UrlLauncher = std::function<bool(const std::string& url)>;
  /// Blocks the calling thread for the given seconds.
  using Sleeper = std::function<void(double seconds)>;

  explicit Application(World& world);

  /// Frames per second the frame loop aims for; 0 or less: no cap.
  int TargetFrameRate() const { return _targetFrameRate; }
  void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }
  /// For a frame loop that shows frames on screen, after each one: waits
  /// until the next frame is due, so the loop holds TargetFrameRate whether
  /// or not vsync paces it. Returns at once without a cap or after a late
  /// frame; one late by a whole frame or more starts the count afresh rather
  /// than rushing the frames after it. Headless loops never call it.
  void WaitForNextFrame();
  /// Where WaitForNextFrame reads the time and how it waits (the machine's
  /// steady clock and a sleep by default); `clock` must outlive this service.
  void SetPacing(const Clock& clock, Sleeper sleep);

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
  SystemClock _systemClock;
  const Clock* _pacingClock = &_systemClock;
  Sleeper _sleep;
  std::optional<double> _nextFrameDue;
  UrlLauncher _launch;
  bool _quitRequested = false;
};

}  // namespace engine
