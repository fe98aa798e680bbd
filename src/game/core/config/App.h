#pragma once

namespace engine {
class World;
}

namespace game {

class ApplicationConfig;

/// The application configuration, applied to a world's platform services.
class App {
 public:
  App() = delete;

  /// Fails as ObjectConfig::Require does.
  static ApplicationConfig& Config();
  /// Sets the world's target frame rate to the configuration's TargetFrameRate;
  /// a missing configuration fails (see Config) and changes nothing.
  static void Init(engine::World& world);
  /// Frames per second the world's frame loop aims for; 0 or less: no cap.
  static void SetTargetFrameRate(engine::World& world, int framesPerSecond);
};

}  // namespace game
