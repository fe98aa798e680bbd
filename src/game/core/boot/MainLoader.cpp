/*
 * Takes the boot scene from the consent check to the game scene. Start either begins loading at
 * once or opens the popup, whose callback begins it; the routine from LoadData then polls the load
 * once per frame and feeds ShowProgress.
 */
#include "game/core/boot/MainLoader.h"

#include <cmath>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/SceneSource.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/persistence/SaveSystem.h"
#include "game/ui/popups/LicensePopup.h"
#include "game/ui/screens/LoaderScreen.h"

namespace game {

SE_CLASS(MainLoader, engine::Component);

void MainLoader::DeclareFields(engine::FieldList<MainLoader>& fields) {
  fields.Add("fillBar", &MainLoader::fillBar)
      .Add("percents", &MainLoader::percents)
      .Method("StartLoadingGameScene", &MainLoader::StartLoadingGameScene);
}

const SceneNames& MainLoader::Scenes() { return ConfigHandler::Game().SceneNames(); }

void MainLoader::Awake() { _instance = this; }

void MainLoader::Start() {
  // A save without the key yields 0 and so leads to the popup.
  if (SaveSystem::Load(LicensePopup::AcceptKey, 0) == 1) {
    StartLoadingGameScene();
    return;
  }
  LoaderScreen* screen = LoaderScreen::Instance();
  if (!screen) throw std::runtime_error("the boot scene has no LoaderScreen to ask for the terms-of-use consent on");
  // The popup may outlive this loader, so its callback holds a handle and does nothing once the
  // loader is gone.
  engine::Handle<MainLoader> self(this);
  screen->OpenPopup<LicensePopup>(
      "LicensePopup", {},
      [self] {
        if (MainLoader* loader = self.Get()) loader->StartLoadingGameScene();
      },
      true);
}

void MainLoader::StartLoadingGameScene() { StartRoutine(LoadData(Scenes().Game)); }

engine::RoutineBody MainLoader::LoadData(std::string sceneName) {
  // The lambda runs once per step and keeps its state in its captures, hence mutable.
  return [this, sceneName = std::move(sceneName), started = false,
          load = engine::Handle<engine::AsyncSceneLoad>()]() mutable {
    // A separate flag, because an empty handle also means a load that has gone; testing the handle
    // alone would start it again.
    if (!started) {
      load = &world()->LoadSceneAsync(sceneName);
      started = true;
    }
    engine::AsyncSceneLoad* operation = load.Get();
    // Gone: another load took its place.
    if (!operation) return engine::Wait::Stop();
    if (operation->IsDone()) {
      operation->SetAllowSceneActivation(true);
      return engine::Wait::Stop();
    }
    ShowProgress(operation->Progress());
    return engine::Wait::Frame();
  };
}

// An unset bar or text is skipped, so the loader works without them.
void MainLoader::ShowProgress(float progress) {
  if (engine::UiImage* bar = fillBar.Get()) bar->SetFillAmount(progress);
  // Halves round up: 12.5 shows as 13%.
  const std::string text = fmt::format("{}%", std::lround(static_cast<double>(progress) * 100.0));
  for (const auto& percent : percents) {
    if (engine::Text* shown = percent.Get()) shown->SetText(text);
  }
}

}  // namespace game
