#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ClassRegistry.h"

namespace game {

/// Base of every configuration asset. Each concrete configuration class has
/// one asset, at "Configs/" + its short class name in the resource store
/// (Configs/GameConfig for game::GameConfig), found by class, loaded on first
/// use and cached for the rest of the run.
///
/// Lookups that fail throw std::runtime_error "Имя конфига " + the class's
/// full name + " занято не конфигом!"; the full name is the C++ name with its
/// namespaces ("game::GameConfig"). The reason (no file, bad content) goes to
/// the log.
class ObjectConfig : public engine::Asset {
 public:
  ~ObjectConfig() override = 0;

  /// The configuration of class `type`; whatever ObjectConfig its asset holds.
  static ObjectConfig& GetConfig(const engine::ClassInfo& type);
  /// The configuration of T; null when its asset holds a configuration of another class.
  template <class T>
  static T* GetConfig() {
    return dynamic_cast<T*>(&GetConfig(engine::ClassRegistry::Of<T>()));
  }
  /// The configuration of T, failing like a missing one when its asset holds
  /// a configuration of another class.
  template <class T>
  static T& Require() {
    const engine::ClassInfo& type = engine::ClassRegistry::Of<T>();
    if (T* config = dynamic_cast<T*>(&GetConfig(type))) return *config;
    ThrowNotAConfig(type);
  }
  /// Every concrete configuration class's configuration, by full class name;
  /// fails for the first class without one.
  static std::vector<ObjectConfig*> GetAllConfigs();

 private:
  [[noreturn]] static void ThrowNotAConfig(const engine::ClassInfo& type);
};

}  // namespace game
