#pragma once

#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace game {

/// The holder of what must live for the whole run (the components under its object). The
/// first one created takes its object out of its scene, so it survives every scene load; a
/// later one (the boot scene loaded again) removes its own object before anything in it runs.
class MainHandler final : public engine::Component {
 public:
  /// The holder of the run, while it lives.
  static MainHandler* Instance() { return _instance.Get(); }

 protected:
  void Awake() override;

 private:
  static inline engine::Handle<MainHandler> _instance;
};

}  // namespace game
