#pragma once

#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class ScriptedInputSource;
class World;
}  // namespace engine

namespace app {

/// Length of a headless frame: fixed, so that a run repeats exactly.
inline constexpr double kHeadlessFrame = 1.0 / 60.0;

/// Plays a demo scene as a player would with a finger: "Demo" taps the ground
/// at a few places; "UiDemo" opens the settings popup, switches the sound and
/// closes it; other scenes get no taps yet. Call after every frame; it queues the next taps on
/// `input`.
void PlayDemoBot(const std::string& scene, engine::World& world, engine::ScriptedInputSource& input);

/// What a run did, for the headless run's report line: the scene on screen at the end and,
/// for the game scene, the level on screen, its place in the sequence and whether it is being
/// played.
nlohmann::json DemoResult(engine::World& world, long long frames);

/// Plays `scene` headless for `frames` frames (fewer if the game quits) with the bot, which
/// also accepts the consent of the boot scene, calling `afterFrame` (if set) after each;
/// returns the report.
nlohmann::json RunDemoHeadless(const std::string& scene, long long frames,
                               const std::function<void(engine::World&)>& afterFrame = {});

}  // namespace app
