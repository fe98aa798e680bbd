#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/bot/BotOptions.h"
#include "app/bot/ConsentFinger.h"
#include "app/bot/EscortBrain.h"
#include "app/bot/StickFinger.h"
#include "game/core/events/EventDisposal.h"

namespace engine {
class ScriptedInputSource;
class World;
}  // namespace engine

namespace game {
class Currency;
class Popup;
}  // namespace game

namespace app {

/// What one level came to, as one JSON line: its number as the player sees it, its asset,
/// "win" or "lose", seconds of game time, coins earned (including the win popup's reward),
/// coins held after it, squad members at the end, the upgrades bought before it, whether the
/// cart got to the end of its route, and, when so, that the time limit ended it.
struct LevelReport {
  int level = 0;
  std::string asset;
  bool won = false;
  bool timedOut = false;
  bool cartArrived = false;
  double seconds = 0;
  int coins = 0;
  int coinsTotal = 0;
  int squad = 0;
  std::vector<std::string> upgrades;

  nlohmann::json ToJson() const;
};

/// Plays the game scene level after level as a person would, through a scripted finger only:
/// in the boot scene it accepts the consent and waits for the game scene; on the start popup it collects the daily
/// reward when offered, buys every upgrade card it can afford and then presses the stick,
/// which starts the level; in play it drags the stick towards the brain's goal and lifts the
/// finger once there; after the end it taps the end popup's button, also after the last level,
/// as the level sequence moves on only then. Call AfterFrame after every frame of the world.
class BotSession {
 public:
  BotSession(engine::World& world, engine::ScriptedInputSource& input, const BotOptions& options);

  void AfterFrame();
  /// Every level was played and the last end popup answered, so the save goes on from there.
  bool Done() const { return _done; }
  const std::vector<LevelReport>& Reports() const { return _reports; }
  /// The last line: levels, wins, losses, seconds and coins over the run.
  nlohmann::json Summary() const;

 private:
  enum class Phase { BeforeStart, Playing, Ended };

  void BeforeStart(long long frame);
  // Collects the daily reward the start popup opened, then closes it.
  void AnswerDailyReward(const game::Popup& popup, long long frame);
  // Taps the first card on the start popup that is not greyed out; false when there is none.
  bool TapAffordableCard(long long frame);
  void Play(long long frame);
  void Steer(long long frame);
  void AfterEnd(long long frame);
  void OnEnd(bool won);
  // The popup on top of the game screen while it is open and not on its way out.
  game::Popup* TopPopup() const;
  int Coins() const;

  engine::World& _world;
  BotOptions _options;
  ConsentFinger _consent;
  StickFinger _finger;
  EscortBrain _brain;
  game::Currency& _coins;
  game::EventDisposal _subscriptions;

  Phase _phase = Phase::BeforeStart;
  long long _popupSeen = -1;  // the frame the current popup was first seen open
  long long _nextTap = 0;
  std::optional<std::string> _pendingUpgrade;
  int _coinsBeforeTap = 0;
  double _startedAt = 0;
  int _coinsAtStart = 0;
  LevelReport _current;
  std::vector<LevelReport> _reports;
  bool _done = false;
};

/// Plays `options.levels` levels of the game scene headless on the open save, in fixed frames,
/// from the boot scene unless `options.scene` names the game scene,
/// handing each level's line to `onLine` as it is done and calling `afterFrame` (if set) after
/// each frame; returns the summary line. Throws std::runtime_error when the game stops
/// answering (a popup that never comes, a game scene that never loads) or quits.
nlohmann::json RunBotHeadless(const BotOptions& options, const std::function<void(const nlohmann::json&)>& onLine,
                              const std::function<void(engine::World&)>& afterFrame = {});

/// Plays as RunBotHeadless does, drawn offscreen, until frame `frame`, which it writes to `path`
/// as a PNG.
void RunBotScreenshot(const BotOptions& options, const std::string& path, long long frame);

}  // namespace app
