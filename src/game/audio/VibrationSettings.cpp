/*
 * Ties one stored on/off switch to the haptics gate and to listeners, writing the store before
 * either is told.
 */
#include "game/audio/VibrationSettings.h"

#include "engine/platform/Haptics.h"
#include "game/audio/StoredSwitch.h"

namespace game {
namespace {

constexpr const char* kVibrationStateKey = "VibrationState";

}  // namespace

bool VibrationSettings::VibrationState() {
  return StoredSwitch::IsOn(kVibrationStateKey);
}

void VibrationSettings::SetVibration(engine::Haptics& haptics, bool state) {
  StoredSwitch::Set(kVibrationStateKey, state);
  haptics.SetActive(state);
  VibrationStateUpdated.Invoke(state);
}

// Goes through SetVibration, so a missing key is written as 1 and listeners are notified too.
void VibrationSettings::Init(engine::Haptics& haptics) {
  SetVibration(haptics, VibrationState());
}

}  // namespace game
