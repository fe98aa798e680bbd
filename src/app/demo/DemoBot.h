#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class ScriptedInputSource;
class World;
}  // namespace engine

namespace app {

/// Taps the demo's ground at a few places, a second and a half apart, as a
/// player would with a finger.
void ScriptDemoClicks(engine::ScriptedInputSource& input, int screenWidth, int screenHeight);

/// What a demo run did, for the headless run's report line.
nlohmann::json DemoResult(engine::World& world, const std::string& scene, long long frames);

/// Length of a headless frame: fixed, so that a run repeats exactly.
inline constexpr double kHeadlessFrame = 1.0 / 60.0;

/// Plays `scene` headless for `frames` frames with the bot's taps, calling
/// `afterFrame` (if set) after each; returns the report.
nlohmann::json RunDemoHeadless(const std::string& scene, long long frames,
                               const std::function<void(engine::World&)>& afterFrame = {});

}  // namespace app
