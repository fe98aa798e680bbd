/*
 * Spawns a fill bar bound to a currency asset, changes the currency and reads the bar back.
 */
#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiImage.h"
#include "game/economy/Currency.h"
#include "game/meta/TrackerStage.h"
#include "game/ui/UiStage.h"
#include "support/TempDir.h"

namespace {

// The amount of a currency that starts at 40, as the fill of a bar, following every change.
TEST(CurrencyProgressPresenter, ShowsTheAmountAsAShareOfTheStartAmount) {
  gametest::UiStage stage;
  gametest::WriteTrackingConfigs(stage);
  test::TempDir saves;
  // Opened on an empty folder and before the spawn, so that no earlier save is in play when the
  // presenter wakes.
  engine::OpenPlatformStore(saves / "save.db");
  stage.Write("Currencies/Fuel", R"({"class": "Currency", "fields": {"StartCount": 40}})");
  engine::GameObject& object = stage.Spawn("UI/Fuel", R"({"name": "Fuel", "components": [
      {"class": "UiImage", "id": "image"},
      {"class": "ImageFillView", "id": "view", "fields": {"FillingImage": "image"}},
      {"class": "CurrencyProgressPresenter", "fields": {"ObservableCurrency": "Currencies/Fuel", "_progressVisualizer": "view"}}]})");
  stage.Step();
  const auto fill = [&] { return object.GetComponent<engine::UiImage>()->FillAmount(); };
  EXPECT_FLOAT_EQ(fill(), 1.0f);
  // The presenter has to watch this same loaded instance for the change to reach it. No frame is
  // stepped after SetCount, so the bar must follow at once: 10 of 40 is 0.25.
  auto& fuel = dynamic_cast<game::Currency&>(stage.Store().Load("Currencies/Fuel"));
  fuel.SetCount(10);
  EXPECT_FLOAT_EQ(fill(), 0.25f);
}

}  // namespace
