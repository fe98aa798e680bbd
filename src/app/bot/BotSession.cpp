#include "app/bot/BotSession.h"

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>

#include <fmt/format.h>
#include <glm/geometric.hpp>

#include "app/demo/DemoBot.h"
#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/platform/WallClock.h"
#include "engine/runner/RunWindowed.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/cart/Cart.h"
#include "game/cart/MoveToPath.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/Player.h"
#include "game/economy/Currency.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelManager.h"
#include "game/squad/Joystick.h"
#include "game/squad/Squad.h"
#include "game/ui/effects/GrayscaleEffectApplier.h"
#include "game/ui/popups/LosePopup.h"
#include "game/ui/popups/StartGamePopup.h"
#include "game/ui/popups/StickyFactorPopup.h"
#include "game/ui/popups/WinPopup.h"
#include "game/ui/screens/GameScreen.h"
#include "game/ui/shop/ShopItemUI.h"
#include "game/ui/shop/ShopPanel.h"

namespace app {
namespace {

// A popup is read and tapped once its opening animation is over, as a person waits for it.
constexpr long long kPopupSettleFrames = 30;
// Frames between two taps on the shop cards, and before the finger comes down again.
constexpr long long kTapPause = 8;
// Closer than this to its goal the squad is there: the finger lifts.
constexpr float kArrived = 0.35f;
// Within this distance of its goal the squad is slowed down, so it does not overshoot.
constexpr float kSlowDown = 1.5f;
// A run that stays this long in one level plus its popups has stopped answering.
constexpr double kStuckMargin = 60.0;

glm::vec2 CentreOf(const engine::GameObject& object) {
  const auto* rect = object.GetComponent<engine::RectTransform>();
  return rect ? rect->ScreenRect().Center() : glm::vec2(0.0f);
}

// What a person reads on a shop card: its name.
std::string CardName(const engine::GameObject& card) {
  const engine::GameObject* name = card.Find("Name");
  const auto* text = name ? name->GetComponent<engine::Text>() : nullptr;
  return text ? text->GetText() : card.Name();
}

double Rounded(double seconds) { return std::round(seconds * 100.0) / 100.0; }

game::Currency& CoinsAsset() {
  return dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins"));
}

// Before the game scene reads the save: the level to start at and the coins to shop with.
void PrepareSave(const BotOptions& options) {
  if (options.startLevel > 0) {
    game::LevelManager::SetLevelIndex(options.startLevel - 1);
    game::LevelManager::SetLastOpenedLevelIndex(options.startLevel - 1);
  }
  if (options.upgradeBudget) {
    CoinsAsset().SetCount(*options.upgradeBudget);
  }
}

}  // namespace

nlohmann::json LevelReport::ToJson() const {
  nlohmann::json line{{"level", level},          {"asset", asset}, {"result", won ? "win" : "lose"},
                      {"seconds", Rounded(seconds)}, {"coins", coins}, {"coinsTotal", coinsTotal},
                      {"squad", squad},          {"upgrades", upgrades},
                      {"cartArrived", cartArrived}};
  if (timedOut) line["timedOut"] = true;
  return line;
}

BotSession::BotSession(engine::World& world, engine::ScriptedInputSource& input, const BotOptions& options)
    : _world(world),
      _options(options),
      _consent(input),
      _finger(input),
      _coins(CoinsAsset()) {
  game::AddTo(game::EventManager::Add(game::MainEnumEvent::Win, [this] { OnEnd(true); }), _subscriptions);
  game::AddTo(game::EventManager::Add(game::MainEnumEvent::Fail, [this] { OnEnd(false); }), _subscriptions);
}

int BotSession::Coins() const { return _coins.Count(); }

void BotSession::AfterFrame() {
  if (Done()) return;
  _consent.AfterFrame(_world);
  const long long next = _world.time().FrameCount() + 1;
  switch (_phase) {
    case Phase::BeforeStart: BeforeStart(next); break;
    case Phase::Playing: Play(next); break;
    case Phase::Ended: AfterEnd(next); break;
  }
}

game::Popup* BotSession::TopPopup() const {
  const game::GameScreen* screen = game::GameScreen::Instance();
  if (!screen || screen->CurrentPopupsP().empty()) return nullptr;
  game::Popup* popup = screen->CurrentPopupsP().back().Get();
  return popup && !popup->IsClosed() ? popup : nullptr;
}

void BotSession::BeforeStart(long long next) {
  const game::GameLogic* logic = game::GameLogic::Instance();
  if (logic && logic->IsStarted()) {
    _phase = Phase::Playing;
    _startedAt = _world.time().FrameTime();
    _coinsAtStart = Coins();
    _current.level = game::LevelManager::LastOpenedLevelIndex() + 1;
    const game::LevelDataBase* level = game::LevelManager::CurrentLevelData();
    _current.asset = level ? level->Path() : std::string();
    // The press that closed the popup started nothing in the squad: a fresh one steers.
    _finger.Lift(next);
    _nextTap = next + 2;
    return;
  }
  if (game::Popup* daily = dynamic_cast<game::StickyFactorPopup*>(TopPopup())) {
    AnswerDailyReward(*daily, next);
    return;
  }
  if (!dynamic_cast<game::StartGamePopup*>(TopPopup())) {
    _popupSeen = -1;
    return;
  }
  if (static_cast<int>(_reports.size()) >= _options.levels) {
    _done = true;
    return;
  }
  if (_popupSeen < 0) _popupSeen = next;
  if (next < _popupSeen + kPopupSettleFrames || next < _nextTap) return;
  if (_pendingUpgrade) {
    if (Coins() < _coinsBeforeTap) _current.upgrades.push_back(*_pendingUpgrade);
    _pendingUpgrade.reset();
  }
  if (TapAffordableCard(next)) {
    _nextTap = next + kTapPause;
    return;
  }
  // The first press on the stick closes the start popup, which starts the level.
  if (const game::Joystick* stick = game::Joystick::Instance()) _finger.Steer(*stick, glm::vec2(0.0f), next);
}

void BotSession::AnswerDailyReward(const game::Popup& popup, long long next) {
  if (_popupSeen < 0) _popupSeen = next;
  if (next < _popupSeen + kPopupSettleFrames || _finger.IsBusy(next)) return;
  // One button: it collects while a reward waits, then closes the popup.
  if (const engine::GameObject* button = popup.gameObject().Find("CollectButton")) _finger.Tap(CentreOf(*button), next);
  _popupSeen = -1;
}

bool BotSession::TapAffordableCard(long long next) {
  const game::StartGamePopup* popup = game::StartGamePopup::Instance();
  const auto* panel = popup ? popup->gameObject().GetComponentInChildren<game::ShopPanel>() : nullptr;
  if (!panel || _finger.IsDown()) return false;
  for (const engine::Handle<game::ShopItemUI>& handle : panel->Items()) {
    const game::ShopItemUI* card = handle.Get();
    if (!card) continue;
    // A greyed card is one that cannot be paid for (or is at the top of its ladder).
    const auto* locker = card->gameObject().GetComponent<game::GrayscaleEffectApplier>();
    if (locker && locker->Effect() > 0.5f) continue;
    _pendingUpgrade = CardName(card->gameObject());
    _coinsBeforeTap = Coins();
    _finger.Tap(CentreOf(card->gameObject()), next);
    return true;
  }
  return false;
}

void BotSession::Play(long long next) {
  if (_world.time().FrameTime() - _startedAt > _options.timeLimit) {
    // The level's clock has run out: it ends as a loss would.
    _current.timedOut = true;
    game::EventManager::Invoke(game::MainEnumEvent::Fail);
    return;
  }
  if (_options.steer && next >= _nextTap) Steer(next);
}

void BotSession::Steer(long long next) {
  const std::optional<glm::vec3> goal = _brain.Goal(_world);
  const game::Joystick* stick = game::Joystick::Instance();
  const game::Player* player = game::Player::Instance();
  if (!goal || !stick || !player) {
    _finger.Lift(next);
    return;
  }
  const glm::vec3 at = player->CenterTransform().Position();
  // The stick's x steers along world +X, its y along world +Z.
  const glm::vec2 way{goal->x - at.x, goal->z - at.z};
  const float length = glm::length(way);
  if (length < kArrived) {
    _finger.Lift(next);
    return;
  }
  _finger.Steer(*stick, way / length * std::min(1.0f, length / kSlowDown), next);
}

void BotSession::OnEnd(bool won) {
  if (_phase != Phase::Playing) return;
  const long long next = _world.time().FrameCount() + 1;
  _current.won = won;
  _current.seconds = _world.time().FrameTime() - _startedAt;
  const game::Player* player = game::Player::Instance();
  const game::Squad* squad = player ? player->AttachedSquad() : nullptr;
  _current.squad = squad ? static_cast<int>(squad->Joiners().size()) : 0;
  const game::Cart* cart = CartOfTheLevel(_world);
  _current.cartArrived = cart && cart->MoveToPath() && cart->MoveToPath()->IsCompleted();
  _finger.Lift(next);
  _phase = Phase::Ended;
  _popupSeen = -1;
}

void BotSession::AfterEnd(long long next) {
  game::Popup* popup = TopPopup();
  const bool ending = _current.won ? dynamic_cast<game::WinPopup*>(popup) != nullptr
                                   : dynamic_cast<game::LosePopup*>(popup) != nullptr;
  if (!ending) return;
  if (_popupSeen < 0) _popupSeen = next;
  if (next < _popupSeen + kPopupSettleFrames || _finger.IsBusy(next)) return;
  // The win popup has paid its rewards by now.
  _current.coinsTotal = Coins();
  _current.coins = _current.coinsTotal - _coinsAtStart;
  _reports.push_back(_current);
  _current = LevelReport{};
  if (const engine::GameObject* button = popup->gameObject().Find(_reports.back().won ? "NextButton" : "RestartButton")) {
    _finger.Tap(CentreOf(*button), next);
  }
  _phase = Phase::BeforeStart;
  _popupSeen = -1;
  _nextTap = next + kTapPause;
}

nlohmann::json BotSession::Summary() const {
  int wins = 0;
  int coins = 0;
  double seconds = 0;
  for (const LevelReport& report : _reports) {
    wins += report.won ? 1 : 0;
    coins += report.coins;
    seconds += report.seconds;
  }
  const int levels = static_cast<int>(_reports.size());
  return {{"summary", true}, {"levels", levels},  {"wins", wins},
          {"losses", levels - wins}, {"seconds", Rounded(seconds)}, {"coins", coins},
          {"coinsTotal", Coins()}};
}

namespace {

// A world on a fixed clock whose only input is the bot's finger, on the run's save, in the run's
// first scene.
struct BotWorld {
  engine::ManualClock clock;
  engine::World world{clock};
  engine::ScriptedInputSource finger;

  explicit BotWorld(const BotOptions& options) {
    world.Service<engine::Input>().SetSource(&finger);
    if (options.clockStart) world.Service<engine::WallClock>().Set(*options.clockStart);
    PrepareSave(options);
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
    world.LoadScene(options.scene.empty() ? game::ConfigHandler::Game().SceneNames().Loader : options.scene);
  }
  ~BotWorld() { world.Service<engine::Input>().SetSource(nullptr); }
  BotWorld(const BotWorld&) = delete;
  BotWorld& operator=(const BotWorld&) = delete;
};

}  // namespace

nlohmann::json RunBotHeadless(const BotOptions& options, const std::function<void(const nlohmann::json&)>& onLine,
                              const std::function<void(engine::World&)>& afterFrame) {
  BotWorld run(options);
  engine::World& world = run.world;
  BotSession session(world, run.finger, options);
  const double popupSeconds = game::ConfigHandler::Game().Delays().AfterWin + kStuckMargin;
  // In floating point: a time limit past any run's length would overflow a count of frames.
  const double framesAllowed = std::floor((options.timeLimit + popupSeconds) / kHeadlessFrame) * options.levels;
  const long long maxFrames = framesAllowed < static_cast<double>(std::numeric_limits<long long>::max())
                                  ? static_cast<long long>(framesAllowed)
                                  : std::numeric_limits<long long>::max();
  std::size_t printed = 0;
  for (long long frame = 0; !session.Done(); ++frame) {
    if (frame > maxFrames || world.Service<engine::Application>().QuitRequested()) {
      throw std::runtime_error(fmt::format(
          "the bot played {} of {} levels and then the game {}", session.Reports().size(), options.levels,
          frame > maxFrames ? "stopped answering (no popup to go on from)" : "quit"));
    }
    run.clock.Advance(kHeadlessFrame);
    world.Tick();
    session.AfterFrame();
    if (afterFrame) afterFrame(world);
    for (; printed < session.Reports().size(); ++printed) onLine(session.Reports()[printed].ToJson());
  }
  return session.Summary();
}

void RunBotScreenshot(const BotOptions& options, const std::string& path, long long frame) {
  BotWorld run(options);
  BotSession session(run.world, run.finger, options);
  engine::RunOptions drawing = engine::RunOptions::OffscreenShot(path, frame);
  drawing.beforeFrame = [&](long long) { run.clock.Advance(kHeadlessFrame); };
  drawing.afterFrame = [&](long long) { session.AfterFrame(); };
  engine::RunWindowed(run.world, drawing);
}

}  // namespace app
