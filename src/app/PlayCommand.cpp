/*
 * Declares the options of the play command and runs what they select. Each value is checked alone
 * while CLI11 parses it; Run then checks what depends on the content or on several options, picks
 * the save, seeds the random source and starts one of four kinds of run: screenshot, levels,
 * headless or windowed. A windowed run that gets no window turns into a headless one. The option
 * values are written through references into this object's fields, so it has to stay in place
 * until parsing is over.
 */
#include "app/PlayCommand.h"

#ifdef __EMSCRIPTEN__
#include <emscripten/emscripten.h>
#endif

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <limits>
#include <functional>
#include <memory>
#include <stdexcept>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spdlog/spdlog.h>

#include "app/PathChecks.h"
#include "app/StartTime.h"
#include "app/UsageError.h"
#include "app/bot/BotSession.h"
#include "app/bot/ConsentFinger.h"
#include "app/demo/DemoBot.h"
#include "engine/audio/Audio.h"
#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/UtcTimestamp.h"
#include "engine/platform/WallClock.h"
#include "engine/runner/RunWindowed.h"
#include "engine/scene/World.h"
#include "game/core/config/App.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelsConfig.h"

namespace app {
namespace {

// Natively only the environment is looked at and no connection is tried. A variable that names a
// dead display still passes; RunWindowed then catches the failure to open a window and plays
// headless.
bool DisplayUsable() {
#ifdef __EMSCRIPTEN__
  // A page always has its canvas; node has none.
  return EM_ASM_INT({ return typeof document !== 'undefined'; }) != 0;
#endif
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(variable);
    if (value && *value) return true;
  }
  return false;
}

void LoadScene(engine::World& world, const std::string& scene) {
  world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
  world.LoadScene(scene);
}

std::vector<std::string> SceneNames() { return engine::FileSceneSource(engine::ResourceStore::Main()).SceneNames(); }

// Refuses what is not a whole number of type Number from `from` up, naming the value and what it is.
template <typename Number>
CLI::Validator WholeNumberFrom(Number from, const std::string& what, const std::string& name) {
  // A CLI11 validator returns the error text, and an empty string accepts the value. The lambda
  // copies its captures because the option keeps it long after this call.
  return CLI::Validator(
      [from, what](std::string& text) -> std::string {
        // Exactly a number of the type: CLI11's own conversion turns a value too large for it into
        // its largest one, and "-1" into a huge unsigned one.
        Number number = 0;
        const char* end = text.data() + text.size();
        // from_chars stops at the first character it cannot use: "12x" is refused because at is
        // short of end, an empty text or "-1" for an unsigned type because nothing converts, and a
        // number too large for the type because of the range error.
        const auto [at, error] = std::from_chars(text.data(), end, number);
        if (error == std::errc() && at == end && number >= from) return {};
        return fmt::format("'{}' is not {} (a whole number from {})", text, what, from);
      },
      name);
}

// An empty value would quietly mean the option was not given (the player's own save, no picture).
CLI::Validator NotEmpty(const std::string& what) {
  return CLI::Validator(
      [what](std::string& text) { return text.empty() ? fmt::format("an empty value names no {}", what) : std::string(); },
      "");
}

CLI::Validator CountOf(const std::string& what, const std::string& name) {
  return WholeNumberFrom<long long>(1, "a number of " + what, name);
}

// Runs of levels start in the boot scene or straight in the game scene.
bool IsBootOrGame(const std::string& scene) {
  const game::SceneNames& names = game::ConfigHandler::Game().SceneNames();
  return scene == names.Loader || scene == names.Game;
}

CLI::Validator FrameCount() { return CountOf("frames", "FRAMES"); }

// Positions for --start-level count the tutorial and main levels together.
int SequenceLength() {
  const game::LevelsConfig& config = game::LevelManager::Config();
  return static_cast<int>(config.Tutorial().size() + config.Main().size());
}

CLI::Validator Seconds() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        double seconds = 0;
        // Infinity is above 0, so it takes isfinite to refuse it; NaN already fails the
        // comparison.
        if (CLI::detail::lexical_cast(text, seconds) && seconds > 0 && std::isfinite(seconds)) return {};
        return fmt::format("'{}' is not a number of seconds (above 0)", text);
      },
      "SECONDS");
}

// "2030-01-02T08:30:00Z", to the second or the millisecond.
CLI::Validator UtcTime() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        // The same parser fills clockStart later. Without this check a bad text would leave
        // clockStart empty, which means the machine's clock.
        if (ParseClock(text)) return {};
        return fmt::format("'{}' is not a UTC time such as 2030-01-02T08:30:00Z", text);
      },
      "UTC-TIME");
}

// --first-frame-time: a JSON line once the first frame is shown, another at the game scene's
// first (the boot scene comes first; the game's own first frame is what a player waits for).
// Owned by the frame loop's callback: in a page the loop outlives the command.
std::function<void(long long)> FirstFrameReport(engine::World& world) {
  struct Seen {
    bool gameActive = false;  // at the end of the frame before: a scene loads after the frame's drawing
    bool reported = false;
  };
  // std::function copies what it captures; the shared pointer makes all copies of the callback use
  // one set of flags.
  auto seen = std::make_shared<Seen>();
  return [&world, seen](long long frame) {
    // Rounded to a tenth: 1234.567 becomes 12345.67, then 12346, then 1234.6.
    const double ms = std::round(MillisecondsSinceStart() * 10.0) / 10.0;
    if (frame == 1) std::cout << nlohmann::json{{"firstFrameMs", ms}}.dump() << std::endl;
    // gameActive still holds the state after the previous frame, so the update has to stay below
    // this test. If the game scene becomes active at the end of frame 40, that call only sets the
    // flag and the call for frame 41 prints the line.
    if (seen->gameActive && !seen->reported) {
      seen->reported = true;
      std::cout << nlohmann::json{{"firstGameFrameMs", ms}, {"frame", frame}}.dump() << std::endl;
    }
    seen->gameActive = world.ActiveScene().Name() == game::ConfigHandler::Game().SceneNames().Game;
  };
}

}  // namespace

std::optional<std::chrono::system_clock::time_point> ParseClock(const std::string& text) {
  // The short form has 19 characters and a Z. "2030-01-02T08:30:00Z" is passed on as
  // "2030-01-02T08:30:00.000Z", so the engine's parser gets milliseconds either way.
  if (text.size() == 20 && text.back() == 'Z') return engine::ParseUtcTimestamp(text.substr(0, 19) + ".000Z");
  return engine::ParseUtcTimestamp(text);
}

// The scene names are read from the content while the options are declared, so this happens before
// parsing, for --help and validate too.
PlayCommand::PlayCommand(CLI::App& program) {
  const std::string scenes = fmt::format("{}", fmt::join(SceneNames(), ", "));
  program.add_option("--scene", _scene, "The scene to start in (default: the boot scene, which loads the game): " + scenes)
      ->check(NotEmpty("scene"));
  program.add_flag("--headless", _headless, "No window: the bot plays and the results are printed");
  // The check starts at 1, which leaves the field's initial 0 free to mean that no number was
  // given.
  CLI::Option* frames =
      program.add_option("--frames", _frames, "Frames to play (headless default 900; windowed: until closed)")
          ->check(FrameCount());
  program.add_flag("--bot", _bot, "Headless: the bot plays whole levels of the game, one JSON line each")
      ->excludes(frames);
  // The option is kept because its value cannot tell whether it was given: levels is 1 by default,
  // and --levels 1 must still select a run of levels.
  _levelsOption = program
                      .add_option("--levels", _botOptions.levels,
                                  "Levels to play headless (default 1); without --bot the squad stands still")
                      ->check(CountOf("levels", "LEVELS"))
                      ->excludes(frames);
  program.add_option("--time-limit", _botOptions.timeLimit, "Seconds of game time a level may last; then it is lost")
      ->check(Seconds())
      ->capture_default_str();
  program.add_option("--seed", _seed, "Seed of the game's random source")
      ->check(WholeNumberFrom<unsigned long long>(0, "a seed", "SEED"))
      ->capture_default_str();
  CLI::Option* save =
      program.add_option("--save", _save, "The save file to use instead of the one in the data directory")
          ->check(NotEmpty("file"));
  // This option and --upgrade-budget overwrite progress in the save. They exclude --save, and
  // CheckLevelRun demands a run of levels, for which ChooseSave opens a throw-away store; so the
  // player's progress is not what they rewrite.
  _startLevelOption =
      program
          .add_option("--start-level", _botOptions.startLevel,
                      "With --bot or --levels: start at this level of the sequence (from 1) on a throw-away save")
          ->check(WholeNumberFrom<int>(1, "a level of the sequence", "LEVEL"))
          ->excludes(save);
  _upgradeBudgetOption =
      program
          .add_option("--upgrade-budget", _botOptions.upgradeBudget,
                      "With --bot or --levels: coins on a throw-away save for the upgrades before the first level")
          ->check(WholeNumberFrom<int>(0, "a number of coins", "COINS"))
          ->excludes(save);
  program
      .add_option_function<std::string>(
          "--clock", [this](const std::string& text) { _botOptions.clockStart = ParseClock(text); },
          "Start the game's wall clock at this UTC time (such as 2030-01-02T08:30:00Z); it then moves with the "
          "game's frames")
      ->check(UtcTime());
  // --levels prints results and draws nothing, so it cannot go with a picture; --bot can, and then
  // plays on until the wanted frame.
  program
      .add_option("--screenshot", _screenshot, "Render offscreen and write this frame as a PNG; with --bot, of the bot's play")
      ->check(NotEmpty("file"))
      ->excludes(_levelsOption);
  program.add_flag("--first-frame-time", _firstFrameTime,
                   "With a window or --screenshot: print the milliseconds from the start to the first frame shown and to the "
                   "first frame of the game scene");
  program.add_option("--screenshot-frame", _screenshotFrame, "The frame --screenshot writes")
      ->check(FrameCount())
      ->capture_default_str();
  program.footer(fmt::format(
      "Scenes: {}.\n"
      "Without a display (or with --headless) the program plays headless: a bot plays the scene and one JSON\n"
      "line reports what happened; with --bot (or --levels) it plays whole levels of the game and prints a line\n"
      "per level and a summary. The window closes with Escape or its close button.\n"
      "The save lives in {}; --save names another file.\n"
      "Headless and screenshot runs without --save use a throw-away save and leave that one alone.\n"
      "The content comes from {}; SE_ASSETS_DIR=<folder> plays another copy of it.",
      scenes, engine::DefaultStorePath().string(), engine::ResourceStore::DefaultRoot().string()));
}

// Empty can stand for "not given" because the option's check refuses an empty value.
std::string PlayCommand::Scene() const {
  return _scene.empty() ? game::ConfigHandler::Game().SceneNames().Loader : _scene;
}

// The order matters. The content folder is checked before anything reads from it, and the save is
// chosen before CheckScene loads assets, since content can name save backends.
int PlayCommand::Run() const {
  CheckPaths();
  CheckLevelRun();
  ChooseSave();
  CheckScene();
  // Seeded after the checks, so that nothing drawn while they load content shifts the run's random
  // sequence.
  engine::GameRandom().Seed(_seed);
  // Asked first because --bot with --screenshot also counts as a run of levels, and RunLevels
  // writes no picture. Likewise RunLevels comes before the last line, as BotPlays is true for it
  // too.
  if (!_screenshot.empty()) return RunScreenshot();
  if (PlaysLevels()) return RunLevels();
  return BotPlays() ? RunHeadless() : RunWindowed();
}

void PlayCommand::StartWallClock(engine::World& world) const {
  if (_botOptions.clockStart) world.Service<engine::WallClock>().Set(*_botOptions.clockStart);
}

bool PlayCommand::PlaysLevels() const { return _bot || _levelsOption->count() > 0; }

// Decides both the save in ChooseSave and the kind of run in Run. The two have to agree, or a bot
// would play on the player's save.
bool PlayCommand::BotPlays() const {
  return !_screenshot.empty() || _headless || PlaysLevels() || !DisplayUsable();
}

void PlayCommand::CheckPaths() const {
  // Else the first config read fails, with a message that does not say the whole folder is missing.
  const std::filesystem::path& content = engine::ResourceStore::Main().Root();
  // With the error_code overload a folder that cannot be examined gives false and the message
  // below, not a filesystem exception.
  if (std::error_code error; !std::filesystem::is_directory(content, error)) {
    throw UsageError(fmt::format("the content folder '{}' does not exist (SE_ASSETS_DIR names another one)",
                                 content.string()));
  }
  if (!_screenshot.empty()) {
    if (auto why = WhyFileCannotBeWritten(_screenshot)) {
      throw UsageError(fmt::format("--screenshot '{}': cannot write the picture there: {}", _screenshot, *why));
    }
  }
  if (!_save.empty()) {
    if (auto why = WhySaveCannotBeUsed(_save)) {
      throw UsageError(fmt::format("--save '{}': cannot use it as the save file: {}", _save, *why));
    }
  }
}

void PlayCommand::CheckLevelRun() const {
  for (const CLI::Option* option : {_startLevelOption, _upgradeBudgetOption}) {
    // Use is told by count, not by value: --upgrade-budget 0 is a valid request for an empty
    // purse.
    if (option->count() > 0 && !PlaysLevels()) {
      throw UsageError(fmt::format("{}: sets up a run of levels; add --bot or --levels", option->get_name()));
    }
  }
  // Positions start at 1 and the last is allowed: of 12 levels, 12 passes and 13 is refused. The
  // lower end is held by the option's own check.
  if (_startLevelOption->count() > 0 && _botOptions.startLevel > SequenceLength()) {
    throw UsageError(fmt::format("--start-level '{}': the level sequence has {} levels (1 to {})",
                                 _botOptions.startLevel, SequenceLength(), SequenceLength()));
  }
}

// A windowed run without --save opens nothing here and stays on the default store.
void PlayCommand::ChooseSave() const {
  if (!_save.empty()) {
    engine::OpenPlatformStore(_save);
  } else if (BotPlays()) {
    engine::OpenThrowAwayPlatformStore();
  }
}

void PlayCommand::CheckScene() const {
  const std::string scene = Scene();
  if (PlaysLevels() && !IsBootOrGame(scene)) {
    throw UsageError(fmt::format("--{}: plays the levels of the game scene, not --scene '{}'", _bot ? "bot" : "levels", scene));
  }
  const std::vector<std::string> scenes = SceneNames();
  // Looked up by name first, so that a mistyped scene is answered with the list of scenes and not
  // with a loading error.
  if (std::find(scenes.begin(), scenes.end(), scene) == scenes.end()) {
    throw UsageError(fmt::format("--scene '{}': no such scene (the scenes are: {})", scene, fmt::join(scenes, ", ")));
  }
  // Read and checked in full before anything plays; the assets it loads stay
  // loaded for the run.
  try {
    engine::FileSceneSource(engine::ResourceStore::Main()).Prepare(scene);
  } catch (const std::exception& e) {
    throw UsageError(fmt::format("--scene '{}' is refused: {}", scene, e.what()));
  }
}

int PlayCommand::RunWindowed() const {
  // In a page the frames run after this call has returned to the browser: what they play lives
  // on the heap, for as long as the page.
  struct Session {
    // Declared before the world, which is built on it, and therefore destroyed after it.
    engine::SystemClock clock;
    engine::World world{clock};
  };
  auto session = std::make_unique<Session>();
  engine::World& world = session->world;
  StartWallClock(world);
  world.Service<engine::Audio>().OpenDevice();
  engine::RunOptions options;
  options.window.title = "Squad Escort";
  options.maxFrames = _frames;
  // Loaded once the window is up, so that a run that falls back to headless
  // has played nothing on the player's save.
  if (_firstFrameTime) options.afterFrame = FirstFrameReport(world);
  // The scene name is captured by value because in a page this callback runs after the command has
  // returned; the world it refers to is the one on the heap.
  options.beforeFrame = [&world, scene = Scene()](long long frame) {
    if (frame != 1) return;
    try {
      game::App::Init(world);
    } catch (const std::runtime_error& e) {
      spdlog::warn("{}; keeping the default frame rate", e.what());
    }
    LoadScene(world, scene);
  };
#ifdef __EMSCRIPTEN__
  // Gives up ownership without deleting. Otherwise the session would be destroyed on return while
  // the page's frames still use its world.
  session.release();
#endif
  try {
    engine::RunWindowed(world, options);
  } catch (const std::runtime_error& e) {
    spdlog::warn("No window ({}); playing headless instead", e.what());
    // ChooseSave had kept the player's save because a display seemed usable. Now a bot will play,
    // so the store is replaced first; a save named with --save stays in use.
    if (_save.empty()) engine::OpenThrowAwayPlatformStore();
    return RunHeadless();
  }
  return 0;
}


int PlayCommand::RunHeadless() const {
  std::cout << RunDemoHeadless(Scene(), _frames > 0 ? _frames : kDefaultHeadlessFrames).dump() << std::endl;
  return 0;
}

int PlayCommand::RunLevels() const {
  BotOptions options = _botOptions;
  // With --levels alone the finger only starts levels and answers popups; --bot makes it steer as
  // well.
  options.steer = _bot;
  options.scene = Scene();
  const nlohmann::json summary =
      RunBotHeadless(options, [](const nlohmann::json& line) { std::cout << line.dump() << std::endl; });
  std::cout << summary.dump() << std::endl;
  return 0;
}

int PlayCommand::RunScreenshot() const {
  if (_bot) {
    // steer keeps its default of true, as --bot wants. The level count is raised because the
    // session stops acting once it is reached, and with the default of 1 a late frame would show
    // an idle game.
    BotOptions options = _botOptions;
    options.scene = Scene();
    // Level after level until the frame.
    options.levels = std::numeric_limits<int>::max();
    RunBotScreenshot(options, _screenshot, _screenshotFrame);
    std::cout << "wrote " << _screenshot << std::endl;
    return 0;
  }
  // Time moves by one fixed step per frame, however long the drawing takes, so a frame number
  // stands for the same game time on every machine.
  engine::ManualClock clock;
  engine::World world(clock);
  // Set before the scene is loaded, so that whatever reads the date while loading already sees the
  // chosen time.
  StartWallClock(world);
  engine::ScriptedInputSource bot;
  world.Service<engine::Input>().SetSource(&bot);
  const std::string scene = Scene();
  LoadScene(world, scene);
  ConsentFinger consent(bot);
  engine::RunOptions options = engine::RunOptions::OffscreenShot(_screenshot, _screenshotFrame);
  if (_firstFrameTime) options.afterFrame = FirstFrameReport(world);
  // Input is decided from the state the last frame left, and the clock then moves on for the frame
  // about to run. The demo bot comes after the consent step and shares its input source.
  options.beforeFrame = [&](long long) {
    consent.AfterFrame(world);
    PlayDemoBot(scene, world, bot);
    clock.Advance(kHeadlessFrame);
  };
  engine::RunWindowed(world, options);
  // The source is a local declared after the world and is destroyed before it, so the world must
  // let go of it here.
  world.Service<engine::Input>().SetSource(nullptr);
  std::cout << "wrote " << _screenshot << std::endl;
  return 0;
}

}  // namespace app
