#pragma once

#include "engine/content/Fields.h"
#include "game/ui/roots/RootProvider.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// Fades a canvas group's object in and out (FadeCanvasGroup: real time; a new fade replaces
/// one still running).
class CanvasGroupRoot final : public RootProvider {
 public:
  static void DeclareFields(engine::FieldList<CanvasGroupRoot>& fields);

  /// The group's object is active itself.
  bool IsActive() const override;
  engine::GameObject* Root() const override;
  void DisableInstantly() override;
  void Reset(engine::GameObject& parent) override;
  /// Fully visible and active at once.
  void EnableInstantly();

 protected:
  void EnableInternal(Completion onComplete) override;
  void DisableInternal(Completion onComplete) override;

 private:
  engine::Handle<engine::CanvasGroup> _canvasGroup;
  float _animationDuration = 0.2f;
};

}  // namespace game
