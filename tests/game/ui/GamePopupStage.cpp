/*
 * Builds the stage for the popup tests and gives them the means to open a popup, click in it and
 * count what it caused. The constructor copies the shipped assets and opens a save store before it
 * spawns the sound system and the screen. Its subscriptions then fill `events` from the bus and
 * `latest` from the screen's PopupOpened signal, and Click works on `latest`. TakeSounds keeps the
 * sound players it has counted, so its result depends on earlier calls.
 */
#include "game/ui/GamePopupStage.h"

#include <algorithm>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundFx.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/ui/popups/Popup.h"
#include "support/DailyRewardTaken.h"

namespace gametest {

GamePopupStage::GamePopupStage() {
  // The stage works on copies, so a test may rewrite a popup's JSON without touching the shipped
  // one.
  for (const char* folder : {"Configs", "UI", "Prefabs", "sounds", "Currencies", "Shop", "materials", "Visuals"}) {
    std::filesystem::copy(std::filesystem::path(SE_ASSETS_DIR) / folder, assets / folder,
                          std::filesystem::copy_options::recursive);
  }
  engine::OpenPlatformStore(saves / "save.db");
  // With today's reward taken, the start popup does not bring up the daily reward popup as well,
  // which would upset the popup counts.
  test::TakeTodaysDailyReward();
  Spawn("Test/Sound", R"({"name": "Sound", "components": [{"class": "SoundSystem",
      "fields": {"_prefab": "Prefabs/SoundFx", "_collections": ["Configs/SoundConfig"]}}]})");
  engine::GameObject& object = world.ActiveScene().CreateObject("Screen");
  object.AddComponent<engine::RectTransform>();
  object.AddComponent<engine::Canvas>();
  screen = &object.AddComponent<game::GameScreen>();

  // Makes a handler that appends one name. It keeps only the pointer, which is enough for the
  // string literals passed below.
  const auto record = [this](const char* name) {
    return [this, name] { events.emplace_back(name); };
  };
  using game::EventManager;
  using game::MainEnumEvent;
  AddTo(EventManager::Add(MainEnumEvent::NextLevel, record("NextLevel")), disposal);
  AddTo(EventManager::Add(MainEnumEvent::Restart, record("Restart")), disposal);
  AddTo(EventManager::Add(MainEnumEvent::Pause, record("Pause")), disposal);
  AddTo(EventManager::Add(game::GameStatesEM::StartGame, record("StartGame")), disposal);
  AddTo(game::BaseScreen::PopupOpened.Add([this](game::Popup* popup) { latest = popup; }), disposal);
}

game::Popup& GamePopupStage::Open(const std::string& name, bool skipBlackButton) {
  screen->OpenPopup<game::Popup>(name, {}, {}, skipBlackButton);
  // The popup is created in this frame; only then is the last entry of the list the new one.
  Step();
  return *screen->CurrentPopupsP().back().Get();
}

// A popup must have been opened before, and it must hold a button of that name.
void GamePopupStage::Click(const std::string& button) {
  // The popup opened last, also while it fades out: its stack entry goes as it starts closing.
  latest->gameObject().Find(button)->GetComponent<engine::Button>()->OnPointerClick(engine::PointerEventData{});
}

int GamePopupStage::TakeSounds(const std::string& name) {
  int fresh = 0;
  for (game::SoundFx* fx : world.ActiveScene().FindObjectsOfType<game::SoundFx>()) {
    const engine::AudioClip* clip = fx->gameObject().GetComponent<engine::AudioSource>()->Clip();
    // A player of another clip is passed over without being remembered, so a later call for that
    // clip still counts it.
    if (!clip || clip->Name() != name) continue;
    if (std::find(_soundsSeen.begin(), _soundsSeen.end(), engine::Handle<game::SoundFx>(fx)) != _soundsSeen.end()) continue;
    _soundsSeen.emplace_back(fx);
    ++fresh;
  }
  return fresh;
}

std::size_t GamePopupStage::OpenPopups() const {
  std::size_t open = 0;
  // The list may hold handles whose popup is already destroyed; they count as 0.
  for (const auto& popup : screen->CurrentPopupsP()) open += popup ? 1 : 0;
  return open;
}

}  // namespace gametest
