#include "game/ui/screens/GameScreen.h"

#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/audio/SoundPlayer.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/ui/popups/Popup.h"
#include "game/ui/popups/WinPopup.h"

namespace game {

SE_CLASS(GameScreen, BaseScreen);

void GameScreen::DeclareFields(engine::FieldList<GameScreen>& fields) {
  fields.Add("GameCamera", &GameScreen::_gameCamera)
      .Add("UICamera", &GameScreen::_uiCamera)
      .Add("CoinsPoint", &GameScreen::_coinsPoint)
      .Method("Settings", &GameScreen::Settings);
}

void GameScreen::Awake() {
  _instance = this;
  AddTo(EventManager::Add(PopupsEnum::OpenStartGame, this, &GameScreen::OpenStartGame), disp);
  AddTo(EventManager::Add(PopupsEnum::OpenLosePopup, this, &GameScreen::OpenLosePopup), disp);
  AddTo(EventManager::Add<CurrencyReward>(PopupsEnum::OpenWinPopup, this, &GameScreen::OpenWinPopup), disp);
}

// The popups open on the current game screen, whichever screen heard the event.

void GameScreen::OpenStartGame() {
  Instance()->OpenPopup<Popup>(
      "StartGamePopup", {}, [] { EventManager::Invoke(GameStatesEM::StartGame); }, false);
}

void GameScreen::OpenLosePopup() { Instance()->OpenPopup<Popup>("LosePopup", {}, {}, true); }

// The popup comes a frame after the raise, so it gets a copy of the reward.
void GameScreen::OpenWinPopup(const CurrencyReward& reward) {
  Instance()->OpenPopup<WinPopup>("WinPopup", [reward](WinPopup& popup) { popup.Initialize(reward); }, {}, true);
}

void GameScreen::Settings() {
  SoundPlayer::PlaySoundFx("Click");
  OpenPopup<Popup>("SettingsPopup");
}

}  // namespace game
