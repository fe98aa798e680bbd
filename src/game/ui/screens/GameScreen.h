#pragma once

#include "engine/core/Object.h"
#include "game/core/events/EventDisposal.h"
#include "game/economy/CurrencyReward.h"
#include "game/ui/screens/BaseScreen.h"

namespace engine {
class Camera;
class RectTransform;
}  // namespace engine

namespace game {

/// The game scene's screen: opens the start, lose and win popups when the game flow asks for
/// them on the bus (subscribed from creation until destroyed), and the settings popup from its
/// button.
class GameScreen final : public BaseScreen {
 public:
  static void DeclareFields(engine::FieldList<GameScreen>& fields);

  /// The last game screen created, while it lives.
  static GameScreen* Instance() { return _instance.Get(); }

  /// "StartGamePopup"; its close (a tap on its background) raises StartGame.
  void OpenStartGame();
  /// "LosePopup", which ignores taps on its background.
  void OpenLosePopup();
  /// "WinPopup", which ignores taps on its background, initialized with `reward`.
  void OpenWinPopup(const CurrencyReward& reward);
  /// Plays "Click" and opens "SettingsPopup".
  void Settings();

  engine::Camera* GameCamera() const { return _gameCamera.Get(); }
  engine::Camera* UICamera() const { return _uiCamera.Get(); }
  /// Where collected coins fly to on screen.
  engine::RectTransform* CoinsPoint() const { return _coinsPoint.Get(); }

 protected:
  void Awake() override;

 private:
  static inline engine::Handle<GameScreen> _instance;

  engine::Handle<engine::Camera> _gameCamera;
  engine::Handle<engine::Camera> _uiCamera;
  engine::Handle<engine::RectTransform> _coinsPoint;
  EventDisposal disp;
};

}  // namespace game
