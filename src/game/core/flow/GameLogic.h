#pragma once

#include <functional>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/flow/ExtendedMono.h"
#include "game/economy/CurrencyReward.h"

namespace game {

class GameConfig;
class GameStateHandler;
class InGameEarnedCurrency;

/// The controller of play in the game scene, driven by the bus: Restart prepares the level
/// and opens the start popup; Win and Fail end a level being played and open the end popup
/// after the configured delay; NextLevel advances the level sequence; Pause flips the pause.
/// Raises Restart itself on its first frame.
class GameLogic final : public ExtendedMono {
 public:
  /// The last game logic created, while it lives.
  static GameLogic* Instance() { return _instance.Get(); }

  GameStateHandler* States() const { return _states.Get(); }
  /// A level is being played.
  bool IsStarted() const;
  /// From a loss until the end of the frame of the next restart; the finish fight drops a
  /// win while it holds.
  bool IsLoseInProgress() const { return _isLoseInProgress; }
  const GameConfig& Config() const;

  void Restart();
  void NextLevel();
  /// Ignored unless a level is being played, so a second win, or a win after a loss, counts
  /// nothing.
  void LevelWin();
  void LevelFail();
  void SetPause();
  /// Opens the settings popup when the game is paused; its close comes back here.
  void SetPauseSettings();

  void PrepareGame();
  void StartGame();
  void CallStartGameEvents();
  void CallEndGameEvents();
  void CallLevelWinEvents();
  void CallLevelFailEvents();
  void LevelWinPopup();
  void LevelFailPopup();

  static void DeclareFields(engine::FieldList<GameLogic>& fields);

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override { _dispose.Dispose(); }

 private:
  // Runs `open`, which asks the screen for a popup. One that cannot open (missing from
  // PopupsConfig) is logged, so the level goes on instead of stopping half prepared.
  static void AskScreen(const std::function<void()>& open);
  // What the player earned in the level, paid by the win popup.
  CurrencyReward EarnedReward() const;

  static inline engine::Handle<GameLogic> _instance;

  engine::Handle<GameStateHandler> _states;
  engine::Handle<InGameEarnedCurrency> _earned;
  EventDisposal _dispose;
  bool _isLoseInProgress = false;
};

}  // namespace game
