/*
 * Keeps on/off switches as integers in the platform store; a stored 2, for example, is neither on
 * nor off.
 */
#include "game/audio/StoredSwitch.h"

#include "engine/platform/KeyValueStore.h"

namespace game {

bool StoredSwitch::IsOn(std::string_view key) {
  return engine::PlatformStore().GetInt(key, 1) == 1;
}

bool StoredSwitch::IsOff(std::string_view key) {
  return engine::PlatformStore().GetInt(key, 1) == 0;
}

void StoredSwitch::Set(std::string_view key, bool on) {
  engine::PlatformStore().SetInt(key, on ? 1 : 0);
}

}  // namespace game
