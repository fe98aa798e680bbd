#pragma once

#include <string_view>

namespace game {

/// The sound, music and vibration switches: integers in the platform store, written
/// there directly (not through the save index) and read with a default of 1.
class StoredSwitch {
 public:
  StoredSwitch() = delete;

  /// On only when the stored value is exactly 1.
  static bool IsOn(std::string_view key);
  /// Off only when the stored value is exactly 0; a missing key counts as on.
  static bool IsOff(std::string_view key);
  /// Stores 1 or 0.
  static void Set(std::string_view key, bool on);
};

}  // namespace game
