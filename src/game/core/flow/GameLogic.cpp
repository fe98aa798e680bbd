/*
 * Runs the level cycle by turning bus events into further bus events, counters and popups. `Awake`
 * finds the helpers and subscribes, and `Start` raises Restart, which prepares the level, counts
 * the attempt and asks for the start popup. Win and Fail pass only while the state handler reports
 * a started level; they raise the end events at once and open their popup after a delay. NextLevel
 * leads back into Restart. Popup requests go through `AskScreen`, so a failed one does not break
 * the cycle.
 */
#include "game/core/flow/GameLogic.h"

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "engine/platform/Haptics.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameStateHandler.h"
#include "game/core/flow/GlobalParameters.h"
#include "game/core/flow/LevelAdvance.h"
#include "game/core/flow/PlayerStats.h"
#include "game/economy/Currency.h"
#include "game/economy/InGameEarnedCurrency.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelManager.h"
#include "game/ui/popups/PausePopup.h"
#include "game/ui/screens/GameScreen.h"

namespace game {

SE_CLASS(GameLogic, ExtendedMono);

void GameLogic::DeclareFields(engine::FieldList<GameLogic>& fields) {
  fields.Add("States", &GameLogic::_states)
      .Add("_earned", &GameLogic::_earned)
      .Method("SetPauseSettings", &GameLogic::SetPauseSettings)
      .Method("SetPause", &GameLogic::SetPause);
}

const GameConfig& GameLogic::Config() const { return ConfigHandler::Game(); }

void GameLogic::Awake() {
  // The latest `Awake` wins: a second GameLogic replaces the first as `Instance()`.
  _instance = this;
  // A scene that names no state handler gets the first one below.
  if (!_states) _states = gameObject().GetComponentInChildren<GameStateHandler>(true);
  // Only logged, because `IsStarted`, `SetPause` and `SetPauseSettings` each test `_states`:
  // without it wins, losses and pauses are ignored.
  if (!_states) spdlog::error("GameLogic on '{}' has no GameStateHandler: no level can be played", Describe());
  if (!_earned) _earned = gameObject().GetComponentInChildren<InGameEarnedCurrency>(true);
  world()->Service<engine::Haptics>().Init();
  // These must be in place before `Start` raises Restart, since that raise reaches `Restart` below
  // only through the bus.
  AddTo(EventManager::Add(MainEnumEvent::NextLevel, this, &GameLogic::NextLevel), _dispose);
  AddTo(EventManager::Add(MainEnumEvent::Restart, this, &GameLogic::Restart), _dispose);
  AddTo(EventManager::Add(MainEnumEvent::Win, this, &GameLogic::LevelWin), _dispose);
  AddTo(EventManager::Add(MainEnumEvent::Fail, this, &GameLogic::LevelFail), _dispose);
  AddTo(EventManager::Add(MainEnumEvent::Pause, this, &GameLogic::SetPause), _dispose);
}

void GameLogic::Start() {
  LevelAdvance::FinishHeld();
  EventManager::Invoke(MainEnumEvent::Restart);
}

bool GameLogic::IsStarted() const { return _states && _states->IsStarted(); }

void GameLogic::Restart() {
  PrepareGame();
  StartGame();
  // The flag is cleared at the end of the frame, not here, so code running later in the restart
  // frame still sees the loss.
  StartRoutine(engine::Sequence().Wait(engine::Wait::EndOfFrame()).Then([this] { _isLoseInProgress = false; }));
}

void GameLogic::PrepareGame() {
  EventManager::Invoke(MainEnumEvent::Clear);
  // The level that was current before this restart loads the next one.
  LevelDataBase* level = LevelManager::CurrentLevelData();
  // Both raises carry the same pointer, read once above, so level and player are prepared for the
  // same level even if a handler changes the current one.
  EventManager::Invoke<LevelDataBase*>(MainEnumEvent::PrepareLevel, level);
  EventManager::Invoke<LevelDataBase*>(MainEnumEvent::PreparePlayer, level);
  EventManager::Invoke(MainEnumEvent::PrepareGame);
  LevelManager::Restart();
}

void GameLogic::StartGame() {
  // Plays are counted over the whole game, attempts under the current level's index, so the level
  // must be settled before this runs.
  PlayerStats::SetPlaysCount(PlayerStats::PlaysCount() + 1);
  GlobalParameters::SetAttemptCount(GlobalParameters::AttemptCount() + 1);
  CallStartGameEvents();
}

void GameLogic::CallStartGameEvents() {
  AskScreen([] { EventManager::Invoke(PopupsEnum::OpenStartGame); });
}
void GameLogic::CallEndGameEvents() { EventManager::Invoke(GameStatesEM::EndGame); }
void GameLogic::CallLevelWinEvents() { EventManager::Invoke(GameStatesEM::OnWin); }
void GameLogic::CallLevelFailEvents() { EventManager::Invoke(GameStatesEM::OnFail); }

void GameLogic::AskScreen(const std::function<void()>& open) {
  try {
    // Only exceptions derived from `std::exception` are logged and dropped here; others still
    // reach the caller.
    open();
  } catch (const std::exception& e) {
    spdlog::error("Popup not opened: {}; the game goes on without it", e.what());
  }
}

void GameLogic::NextLevel() {
  LevelManager::UnlockNextLevel();
  LevelAdvance::Drop();
  // Raised last, so `PrepareGame` reads the current level after the unlock and the drop have run.
  EventManager::Invoke(MainEnumEvent::Restart);
}

void GameLogic::LevelWin() {
  // The EndGame raised below makes the state handler clear its started flag, so a second Win or a
  // late Fail returns here.
  if (!IsStarted()) return;
  PlayerStats::SetWinsCount(PlayerStats::WinsCount() + 1);
  // EndGame goes before OnWin, so handlers of OnWin already find the level ended.
  CallEndGameEvents();
  CallLevelWinEvents();
  InvokeAtTime(Config().Delays().AfterWin, [this] { LevelWinPopup(); });
}

void GameLogic::LevelFail() {
  if (!IsStarted()) return;
  // Set before the events, so their handlers can already tell that a loss is under way.
  _isLoseInProgress = true;
  CallEndGameEvents();
  CallLevelFailEvents();
  InvokeAtTime(Config().Delays().AfterLose, [this] { LevelFailPopup(); });
}

void GameLogic::LevelWinPopup() {
  SoundPlayer::PlaySoundFx("Win");
  // The reward is computed while the lambda is built, after the win delay and before `AskScreen`
  // enters its try block.
  AskScreen([reward = EarnedReward()] { EventManager::Invoke<CurrencyReward>(PopupsEnum::OpenWinPopup, reward); });
}

void GameLogic::LevelFailPopup() {
  SoundPlayer::PlaySoundFx("Lose");
  AskScreen([] { EventManager::Invoke(PopupsEnum::OpenLosePopup); });
}

// A scene without an earnings counter wins nothing beyond the popup's fixed reward.
CurrencyReward GameLogic::EarnedReward() const { return _earned ? _earned->GenerateReward() : CurrencyReward{}; }

void GameLogic::SetPause() {
  if (!_states) return;
  // From unpaused, this flips the flag to true and the popup opens; the next call flips it back to
  // false and returns at the check below.
  _states->SetPause(!_states->IsPaused());
  if (!_states->IsPaused()) return;  // the pause popup closes itself
  AskScreen([] {
    if (GameScreen* screen = GameScreen::Instance()) screen->OpenPopup<PausePopup>();
  });
}

void GameLogic::SetPauseSettings() {
  if (!_states) return;
  // Announces the opposite of the current flag without changing it here. The next line reads the
  // flag again, after the handlers have run.
  EventManager::Invoke<bool>(GameStatesEM::Paused, !_states->IsPaused());
  if (!_states->IsPaused()) return;
  // The popup's close callback may run after this object is gone, so it holds a handle and tests
  // it instead of capturing `this`.
  AskScreen([logic = engine::Handle<GameLogic>(this)] {
    if (GameScreen* screen = GameScreen::Instance()) {
      screen->OpenPopup<Popup>("SettingsPopup", {}, [logic] {
        if (logic) logic->SetPauseSettings();
      });
    }
  });
}

}  // namespace game
