#pragma once

#include "engine/core/Object.h"
#include "game/core/config/ObjectConfig.h"

namespace game {

/// Base of a configuration class T that offers itself as T::Instance():
/// class SaveConfig : public ObjectConfigOf<SaveConfig> { ... };
/// Register T with ObjectConfig as its base.
template <class T>
class ObjectConfigOf : public ObjectConfig {
 public:
  /// The configuration of T, looked up again only once the cached one was destroyed.
  static T& Instance() {
    if (!_instance) _instance = &Require<T>();
    return *_instance.Get();
  }

 private:
  static inline engine::Handle<T> _instance;
};

}  // namespace game
