#pragma once

#include <string>
#include <string_view>

#include "game/persistence/ISavingType.h"
#include "game/persistence/KeySequence.h"

namespace game {

/// The save facade: every owner of persistent data saves and loads through it
/// with its own key. Each call writes through to the store at once. See
/// ISavingType for how values are stored.
class SaveSystem {
 public:
  SaveSystem() = delete;

  template <class T>
  static void Save(std::string_view key, const T& value) {
    Backend().Save(key, value);
  }

  template <class T>
  static T Load(std::string_view key, const T& defaultValue) {
    return Backend().Load(key, defaultValue);
  }

  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static KeySequence GetAllKeys();
  static std::string LoadRaw(std::string_view key);
  static void SaveRaw(std::string_view key, std::string_view value);

 private:
  static ISavingType& Backend();
};

}  // namespace game
