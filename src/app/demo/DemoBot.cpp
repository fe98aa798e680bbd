/*
 * Drives demo scenes with scripted taps and reports how they ended. The scripts are keyed to the
 * world's frame count and only queue presses and releases for later frames, so PlayDemoBot has to
 * be called after every tick without skipping one. RunDemoHeadless owns the clock, the world and
 * the input source, steps them by a fixed frame length and finally passes the world to DemoResult,
 * which adds the fields of those components it finds in the active scene.
 */
#include "app/demo/DemoBot.h"

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "app/bot/ConsentFinger.h"
#include "app/demo/ClickToWalk.h"
#include "app/demo/UiDemoTicker.h"
#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/audio/SoundSystem.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/GameStateHandler.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelManager.h"
#include "game/ui/screens/GameScreen.h"

namespace app {
namespace {

// The press and its release are queued together, three frames apart, so a tap at frame 30 lets go
// at frame 33.
void Tap(engine::ScriptedInputSource& input, long long frame, glm::vec2 at) {
  input.Press(frame, at);
  input.Release(frame + 3, at);
}

// Fractions of the screen, origin bottom left: far left, near right, middle.
void PlayWalkDemo(engine::World& world, engine::ScriptedInputSource& input) {
  const glm::vec2 taps[] = {{0.25f, 0.62f}, {0.75f, 0.30f}, {0.5f, 0.45f}};
  const long long frame = world.time().FrameCount();
  // All three taps are queued once, after the first frame, for frames 30, 120 and 210. Their pixel
  // positions therefore use the screen size of that moment: on a 1000 x 500 screen the first tap
  // lands at (250, 310).
  if (frame != 1) return;
  const auto& screen = world.Service<engine::Screen>();
  long long at = 30;
  for (glm::vec2 tap : taps) {
    Tap(input, at, {tap.x * static_cast<float>(screen.Width()), tap.y * static_cast<float>(screen.Height())});
    at += 90;
  }
}

// Taps the centre of the named object, wherever it is laid out now.
void TapObject(engine::World& world, engine::ScriptedInputSource& input, const std::string& name) {
  engine::GameObject* object = world.ActiveScene().Find(name);
  if (!object) return;
  if (auto* rect = object->GetComponent<engine::RectTransform>()) {
    // The current frame has already ticked, so the press goes to the next one. An object that is
    // missing or has no RectTransform gets no tap.
    Tap(input, world.time().FrameCount() + 1, rect->ScreenRect().Center());
  }
}

void PlayUiDemo(engine::World& world, engine::ScriptedInputSource& input) {
  // Each object is looked up on its own frame, so one that shows up only after an earlier tap can
  // still be found.
  switch (world.time().FrameCount()) {
    case 30: TapObject(world, input, "SettingsButton"); break;
    case 90: TapObject(world, input, "SoundToggle"); break;
    case 150: TapObject(world, input, "CloseButton"); break;
    default: break;
  }
}

}  // namespace

void PlayDemoBot(const std::string& scene, engine::World& world, engine::ScriptedInputSource& input) {
  if (scene == "UiDemo") {
    PlayUiDemo(world, input);
  } else if (scene == "Demo") {
    PlayWalkDemo(world, input);
  }
}

nlohmann::json DemoResult(engine::World& world, long long frames) {
  nlohmann::json result{{"scene", world.ActiveScene().Name()}, {"frames", frames}};
  // Without a walker its keys are left out of the report rather than set to zero.
  if (const auto* walker = world.ActiveScene().FindObjectOfType<ClickToWalk>()) {
    glm::vec3 at = walker->transform().Position();
    result["clicks"] = walker->Clicks();
    result["walked"] = walker->Walked();
    result["arrived"] = !walker->Walking();
    result["position"] = {at.x, at.y, at.z};
  }
  if (const auto* ticker = world.ActiveScene().FindObjectOfType<UiDemoTicker>()) {
    result["coins"] = ticker->Coins();
    result["progress"] = ticker->Progress();
    result["soundEnabled"] = game::SoundSystem::SoundEnabledPersistent();
    if (const auto* screen = world.ActiveScene().FindObjectOfType<game::GameScreen>()) {
      result["openPopups"] = screen->CurrentPopupsP().size();
    }
  }
  if (const auto* logic = world.ActiveScene().FindObjectOfType<game::GameLogic>()) {
    const game::LevelDataBase* level = game::LevelManager::CurrentLevelData();
    // With no current level the key stays in the report with a JSON null.
    result["level"] = level ? nlohmann::json(level->Path()) : nlohmann::json();
    result["levelIndex"] = game::LevelManager::LevelIndex();
    result["levelNumber"] = game::LevelManager::LastOpenedLevelIndex() + 1;
    result["started"] = logic->States() && logic->States()->IsStarted();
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
  ConsentFinger consent(bot);
  long long frame = 0;
  while (frame < frames && !world.Service<engine::Application>().QuitRequested()) {
    // The clock moves before the tick so that the frame sees the fixed step as its delta. Consent
    // and bot follow the tick and so act on what this frame left on screen.
    clock.Advance(kHeadlessFrame);
    world.Tick();
    ++frame;
    consent.AfterFrame(world);
    PlayDemoBot(scene, world, bot);
    if (afterFrame) afterFrame(world);
  }
  // Reports the frames actually played, which are fewer than asked for when the game quits early.
  nlohmann::json result = DemoResult(world, frame);
  // The bot is declared after the world and so is destroyed before it; the input service must let
  // go of the pointer first.
  world.Service<engine::Input>().SetSource(nullptr);
  return result;
}

}  // namespace app
