/*
 * Hides the buttons of meta game parts that are switched off and, when a daily reward can be
 * shown, opens its popup as the start popup starts. OnAwake has to run before OnStart, which reads
 * the shared config without checking it. The button handlers, bound by name, then open further
 * popups through the current game screen.
 */
#include "game/ui/popups/StartGamePopup.h"

#include "engine/content/ClassRegistry.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "game/audio/SoundPlayer.h"
#include "game/core/actions/Required.h"
#include "game/core/config/MetaGameConfig.h"
#include "game/core/config/ObjectConfig.h"
#include "game/meta/daily/DailyReward.h"
#include "game/ui/screens/GameScreen.h"

namespace game {
namespace {

void Hide(const engine::Handle<engine::GameObject>& button) {
  if (button) button->SetActive(false);
}

}  // namespace

SE_CLASS(StartGamePopup, Popup);

void StartGamePopup::DeclareFields(engine::FieldList<StartGamePopup>& fields) {
  fields.Add("OpenQuestButton", &StartGamePopup::OpenQuestButton)
      .Add("OpenStickyFactorButton", &StartGamePopup::OpenStickyFactorButton)
      .Add("OpenSkinButton", &StartGamePopup::OpenSkinButton)
      .Method("OpenSettings", &StartGamePopup::OpenSettings)
      .Method("OpenQuestsPopup", &StartGamePopup::OpenQuestsPopup)
      .Method("OpenSkinPopup", &StartGamePopup::OpenSkinPopup)
      .Method("OpenStickyFactorPopup", &StartGamePopup::OpenStickyFactorPopup);
}

void StartGamePopup::OnAwake() {
  // A newer start popup replaces an older one here.
  _instance = this;
  // The config sits in a static handle, so later start popups reuse it and look it up again only
  // when the handle is empty.
  if (!_metaGameConfig) _metaGameConfig = &ObjectConfig::Require<MetaGameConfig>();
}

void StartGamePopup::OnStart() {
  const MetaGameConfig& meta = *_metaGameConfig.Get();
  if (!meta.EnableStickyFactor()) {
    Hide(OpenStickyFactorButton);
  } else if (OpenStickyFactorButton && DailyReward(world()->Service<engine::WallClock>()).CanShow()) {
    // A start popup without the button offers no daily reward.
    OpenStickyFactorPopup();
  }
  if (!meta.EnableQuests()) Hide(OpenQuestButton);
  if (!meta.EnableSkinsShop()) Hide(OpenSkinButton);
}

void StartGamePopup::OpenSettings() {
  SoundPlayer::PlaySoundFx("Click");
  // This needs a game screen, while OpenMetaPopup does nothing without one.
  Required(GameScreen::Instance(), *this, "GameScreen.Instance").Settings();
}

void StartGamePopup::OpenQuestsPopup() { OpenMetaPopup("QuestsPopup"); }
void StartGamePopup::OpenSkinPopup() { OpenMetaPopup("SkinsPopup"); }
void StartGamePopup::OpenStickyFactorPopup() { OpenMetaPopup("StickyFactorPopup"); }

void StartGamePopup::OpenMetaPopup(const char* popupName) {
  // With no game screen the request is dropped, which also covers the automatic opening from
  // OnStart.
  if (GameScreen* screen = GameScreen::Instance()) screen->OpenPopup<Popup>(popupName, {}, {}, true);
}

}  // namespace game
