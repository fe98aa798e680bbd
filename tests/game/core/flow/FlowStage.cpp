/*
 * Sets up the assets, the scene and the event log on which the flow tests run. The constructor
 * writes configs, popups, levels and the scene as JSON text, then subscribes handlers that append
 * a line to "events" for what they hear. Start loads the scene afterwards, so the log already
 * listens when the first frame raises its events. All handlers share one list, which lets tests
 * check the order across event types.
 */
#include "game/core/flow/FlowStage.h"

#include "engine/core/Enum.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/Player.h"
#include "game/economy/CurrencyReward.h"
#include "game/levels/LevelDataBase.h"
#include "game/levels/LevelManager.h"
#include "game/ui/screens/GameScreen.h"

namespace gametest {
namespace {

// Gives the text of a popup template with a RectTransform and one popup component. Both arguments
// are pasted in unescaped, so a quote or backslash in them would break the JSON.
std::string PlainPopup(const std::string& name, const std::string& popupClass = "Popup") {
  return R"({"template": {"name": ")" + name + R"(", "components": [{"class": "RectTransform"}, {"class": ")" +
         popupClass + R"("}]}})";
}

// Components name each other by id ("probe", "simple") and assets by path, so Events/Started and
// Events/Ended here must match the paths the constructor writes.
const char* const kScene = R"({"objects": [
  {"name": "Game", "components": [{"class": "GameLogic"}],
   "children": [{"name": "States", "components": [{"class": "GameStateHandler"},
       {"class": "SoGameEventsProvider", "fields": {"_gameStarted": "Events/Started", "_gameEnded": "Events/Ended"}}]}]},
  {"name": "Listeners", "components": [{"class": "WiringProbe", "id": "probe"},
     {"class": "VoidListener", "fields": {"_gameEvent": "Events/Started", "_eventResponse": [{"target": "probe", "method": "Ping"}]}},
     {"class": "VoidListener", "fields": {"_gameEvent": "Events/Ended",
                                          "_eventResponse": [{"target": "probe", "method": "Count", "argument": 0}]}}]},
  {"name": "Player", "components": [{"class": "Player"}, {"class": "PlayerLogic"}]},
  {"name": "Levels", "components": [{"class": "SimpleLevelGenerator", "id": "simple"},
                                    {"class": "LevelManager", "fields": {"Generators": ["simple"]}}]},
  {"name": "Screen", "components": [{"class": "RectTransform"}, {"class": "Canvas"}, {"class": "GameScreen"}]}]})";

}  // namespace

FlowStage::FlowStage() {
  // The delays differ, so time tells the two outcomes apart: 2.5 s after the end a loss has asked
  // for its popup and a win has not.
  Write("Configs/GameConfig", R"({"class": "GameConfig", "fields": {"Delays": {"AfterWin": 3, "AfterLose": 2}}})");
  Write("Popups/Background", R"({"template": {"name": "Background", "components": [
      {"class": "RectTransform"}, {"class": "CanvasGroup"}, {"class": "PopupBackground"}]}})");
  for (const char* name : {"StartGamePopup", "LosePopup", "SettingsPopup"}) {
    Write(std::string("Popups/") + name, PlainPopup(name));
  }
  Write("Popups/WinPopup", PlainPopup("WinPopup", "WinPopup"));
  Write("Popups/PausePopup", PlainPopup("PausePopup", "PausePopup"));
  Write("Configs/PopupsConfig", R"({"class": "PopupsConfig", "fields": {
      "popups": ["Popups/StartGamePopup", "Popups/LosePopup", "Popups/WinPopup", "Popups/PausePopup",
                 "Popups/SettingsPopup"],
      "PopupsBackground": "Popups/Background"}})");
  Write("Events/Started", R"({"class": "VoidEvent"})");
  Write("Events/Ended", R"({"class": "VoidEvent"})");
  PrefabLevel("M0");
  PrefabLevel("M1");
  Levels({}, {"M0", "M1"});
  Write("scenes/Game", kScene);

  using game::EventManager;
  // Makes a handler that logs a fixed name. The name is moved into the handler, which outlives
  // this call, while "this" is a plain pointer, so the stage must stay in place as long as the
  // subscriptions live.
  auto note = [this](std::string name) {
    return [this, name = std::move(name)] { events.push_back(name); };
  };
  for (auto key : {game::MainEnumEvent::Clear, game::MainEnumEvent::PrepareGame}) {
    game::AddTo(EventManager::Add(key, note(std::string(engine::EnumName(key)))), subscriptions);
  }
  for (auto key : {game::GameStatesEM::StartGame, game::GameStatesEM::EndGame, game::GameStatesEM::OnWin,
                   game::GameStatesEM::OnFail}) {
    game::AddTo(EventManager::Add(key, note(std::string(engine::EnumName(key)))), subscriptions);
  }
  for (auto key : {game::PopupsEnum::OpenStartGame, game::PopupsEnum::OpenLosePopup}) {
    game::AddTo(EventManager::Add(key, note(std::string(engine::EnumName(key)))), subscriptions);
  }
  // This event carries a reward, so it needs a handler of that type; the amount is not logged.
  game::AddTo(EventManager::Add<game::CurrencyReward>(game::PopupsEnum::OpenWinPopup,
                                                      [this](const game::CurrencyReward&) { events.push_back("OpenWinPopup"); }),
              subscriptions);
  // These pass a level pointer that may be null: the log reads "PrepareLevel Levels/M0" with a
  // level and "PrepareLevel none" without.
  for (auto key : {game::MainEnumEvent::PrepareLevel, game::MainEnumEvent::PreparePlayer}) {
    game::AddTo(EventManager::Add<game::LevelDataBase*>(key,
                                                        [this, key](game::LevelDataBase* const& level) {
                                                          events.push_back(std::string(engine::EnumName(key)) + " " +
                                                                           (level ? level->Path() : "none"));
                                                        }),
                subscriptions);
  }
  game::AddTo(EventManager::Add<game::Player*>(game::GenerateEnumEM::SetPlayer,
                                               [this](game::Player* const& player) {
                                                 events.push_back(player ? "SetPlayer" : "SetPlayer none");
                                               }),
              subscriptions);
  // Level loading is announced by a static event of LevelManager instead of a key, yet it lands in
  // the same list.
  game::AddTo(game::LevelManager::LevelLoaded.Add([this] { events.push_back("LevelLoaded"); }), subscriptions);
}

void FlowStage::Start() {
  world.LoadScene("Game");
  Frame();
}

int FlowStage::OpenPopups() {
  int open = 0;
  // Null entries are skipped, so the result can be less than the list's size.
  for (const auto& popup : game::GameScreen::Instance()->CurrentPopupsP()) open += popup ? 1 : 0;
  return open;
}

}  // namespace gametest
