#pragma once

#include "engine/core/Object.h"

namespace engine {
class ScriptedInputSource;
class World;
}  // namespace engine

namespace game {
class LicensePopup;
}

namespace app {

/// Gets a headless run through the boot scene as a person would: once the terms-of-use
/// consent popup has settled on the loader screen, it taps its ACCEPT button, once.
class ConsentFinger {
 public:
  explicit ConsentFinger(engine::ScriptedInputSource& input) : _input(input) {}

  /// Call after every frame of the world.
  void AfterFrame(engine::World& world);

 private:
  engine::ScriptedInputSource& _input;
  engine::Handle<game::LicensePopup> _popup;  // the one seen last
  long long _seen = 0;                        // the frame it was first seen in
};

}  // namespace app
