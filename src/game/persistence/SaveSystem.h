#pragma once

#include <string>
#include <string_view>

#include "engine/platform/KeyValueStoreWrite.h"
#include "game/persistence/ISavingType.h"
#include "game/persistence/KeySequence.h"

namespace game {

class SaveConfig;

/// The save facade: every owner of persistent data saves and loads through it
/// with its own key. Each call writes through to the store at once, and tells
/// whether the value reached the file or is only kept in memory for now (the
/// store then writes it later). See ISavingType for how values are stored.
class SaveSystem {
 public:
  SaveSystem() = delete;

  /// The configuration asset that chooses the backend.
  static game::SaveConfig& SaveConfig();

  template <class T>
  static engine::WriteResult Save(std::string_view key, const T& value) {
    return Backend().Save(key, value);
  }

  template <class T>
  static T Load(std::string_view key, const T& defaultValue) {
    return Backend().Load(key, defaultValue);
  }

  static bool HasKey(std::string_view key);
  static engine::WriteResult DeleteKey(std::string_view key);
  static engine::WriteResult DeleteAll();
  static KeySequence GetAllKeys();
  static std::string LoadRaw(std::string_view key);
  static engine::WriteResult SaveRaw(std::string_view key, std::string_view value);

 private:
  static ISavingType& Backend();
};

}  // namespace game
