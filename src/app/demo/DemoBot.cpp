#include "app/demo/DemoBot.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/demo/ClickToWalk.h"
#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"

namespace app {

void ScriptDemoClicks(engine::ScriptedInputSource& input, int screenWidth, int screenHeight) {
  // Fractions of the screen, origin bottom left: far left, near right, middle.
  const glm::vec2 taps[] = {{0.25f, 0.62f}, {0.75f, 0.30f}, {0.5f, 0.45f}};
  long long frame = 30;
  for (glm::vec2 tap : taps) {
    glm::vec2 at{tap.x * static_cast<float>(screenWidth), tap.y * static_cast<float>(screenHeight)};
    input.Press(frame, at);
    input.Release(frame + 4, at);
    frame += 90;
  }
}

nlohmann::json DemoResult(engine::World& world, const std::string& scene, long long frames) {
  nlohmann::json result{{"scene", scene}, {"frames", frames}};
  if (const auto* walker = world.ActiveScene().FindObjectOfType<ClickToWalk>()) {
    glm::vec3 at = walker->transform().Position();
    result["clicks"] = walker->Clicks();
    result["walked"] = walker->Walked();
    result["arrived"] = !walker->Walking();
    result["position"] = {at.x, at.y, at.z};
  }
  return result;
}

nlohmann::json RunDemoHeadless(const std::string& scene, long long frames,
                               const std::function<void(engine::World&)>& afterFrame) {
  engine::ManualClock clock;
  engine::World world(clock);
  engine::ScriptedInputSource bot;
  world.Service<engine::Input>().SetSource(&bot);
  world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
  world.LoadScene(scene);
  const auto& screen = world.Service<engine::Screen>();
  ScriptDemoClicks(bot, screen.Width(), screen.Height());
  for (long long frame = 0; frame < frames; ++frame) {
    clock.Advance(kHeadlessFrame);
    world.Tick();
    if (afterFrame) afterFrame(world);
  }
  nlohmann::json result = DemoResult(world, scene, frames);
  world.Service<engine::Input>().SetSource(nullptr);
  return result;
}

}  // namespace app
