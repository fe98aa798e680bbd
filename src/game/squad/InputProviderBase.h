#pragma once

#include "engine/scene/Component.h"
#include "game/core/config/ConfigHandler.h"
#include "game/core/config/GameConfig.h"
#include "game/core/flow/LevelPlay.h"

namespace game {

/// A source of one input value of type T for game code, fed by the primary pointer. It
/// reacts only while a level is being played: presses and releases outside play go unseen.
template <class T>
class InputProviderBase : public engine::Component {
 public:
  const T& Value() const { return _value; }
  /// Between a press and its release.
  bool IsPointerDown() const { return _isPointerDown; }
  static const GameConfig& Config() { return ConfigHandler::Game(); }
  /// A level is being played.
  static bool IsActive() { return IsLevelPlayed(); }

 protected:
  virtual void OnPonterDown() = 0;
  virtual void UpdateValue() = 0;
  virtual void ClearInput() {
    _value = T{};
    _isPointerDown = false;
  }

  T _value{};
  bool _isPointerDown = false;
};

}  // namespace game
