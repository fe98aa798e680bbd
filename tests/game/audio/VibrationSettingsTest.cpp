/*
 * Checks that the vibration switch is stored, gates the haptics service and notifies listeners,
 * counting pulses by the lines they leave in the captured log.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/KeyValueStore.h"
#include "game/audio/SoundStage.h"
#include "game/audio/VibrationSettings.h"

namespace {

using game::VibrationSettings;
using testing::ElementsAre;

int PulsesLogged() {
  int pulses = 0;
  for (const std::string& line : engine::log::TakeCaptured()) pulses += line.find("pulse") != std::string::npos;
  return pulses;
}

class VibrationSettingsTest : public testing::Test {
 protected:
  gametest::SoundStage stage;
  // Must stay declared after stage, since its initialiser uses the stage's world and members are
  // initialised in declaration order.
  engine::Haptics& haptics = stage.world().Service<engine::Haptics>();
};

TEST_F(VibrationSettingsTest, TurningVibrationOffStoresItGatesThePulsesAndNotifies) {
  gametest::SwitchLog log(VibrationSettings::VibrationStateUpdated);
  VibrationSettings::SetVibration(haptics, false);
  EXPECT_FALSE(haptics.IsActive());
  EXPECT_EQ(stage.store().GetInt("VibrationState", -1), 0);
  EXPECT_FALSE(VibrationSettings::VibrationState());
  // Drops the lines captured so far, so that the count below covers the VibratePeek call alone.
  engine::log::TakeCaptured();
  haptics.VibratePeek();
  EXPECT_EQ(PulsesLogged(), 0) << "a purchase gives no pulse";

  VibrationSettings::SetVibration(haptics, true);
  EXPECT_TRUE(haptics.IsActive());
  EXPECT_EQ(stage.store().GetInt("VibrationState", -1), 1);
  engine::log::TakeCaptured();
  haptics.VibratePeek();
  EXPECT_EQ(PulsesLogged(), 1);
  EXPECT_THAT(log.states, ElementsAre(false, true));
}

TEST_F(VibrationSettingsTest, InitAppliesTheStoredStateWhichIsOnOnlyWhenExactlyOne) {
  EXPECT_TRUE(VibrationSettings::VibrationState()) << "absent counts as on";
  stage.store().SetInt("VibrationState", 2);
  VibrationSettings::Init(haptics);
  EXPECT_FALSE(haptics.IsActive());
  // Init also writes the state back: the stored 2 reads as off and is replaced by 0.
  EXPECT_EQ(stage.store().GetInt("VibrationState", -1), 0);
}

}  // namespace
