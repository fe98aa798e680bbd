#pragma once

#include "engine/core/Object.h"
#include "game/ui/screens/BaseScreen.h"

namespace game {

/// The boot scene's screen, on which the consent popup opens.
class LoaderScreen final : public BaseScreen {
 public:
  /// The last loader screen created, while it lives.
  static LoaderScreen* Instance() { return _instance.Get(); }

 protected:
  void Awake() override;

 private:
  static inline engine::Handle<LoaderScreen> _instance;
};

}  // namespace game
