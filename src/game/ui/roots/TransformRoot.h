#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "game/ui/roots/RootProvider.h"
#include "game/ui/roots/TransformTweener.h"

namespace game {

/// Switches a root object on and off at once, playing an optional effect on its transform;
/// completions run at once, not after the effect.
class TransformRoot final : public RootProvider {
 public:
  static void DeclareFields(engine::FieldList<TransformRoot>& fields);

  /// The root object is active itself.
  bool IsActive() const override;
  engine::GameObject* Root() const override { return _root.Get(); }
  void DisableInstantly() override;
  void Reset(engine::GameObject& parent) override;

 protected:
  void EnableInternal(Completion onComplete) override;
  void DisableInternal(Completion onComplete) override;

 private:
  void Switch(bool active, TransformTweener* effect);

  engine::Handle<engine::GameObject> _root;
  std::unique_ptr<TransformTweener> _activationEffect;
  std::unique_ptr<TransformTweener> _deactivationEffect;
};

}  // namespace game
