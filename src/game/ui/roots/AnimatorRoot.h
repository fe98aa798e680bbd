#pragma once

#include <string>

#include "engine/content/Fields.h"
#include "game/ui/roots/RootProvider.h"

namespace engine {
class Animator;
}

namespace game {

class TriggerProvider;

/// Shows and hides a sub-root by playing animator states; the trigger provider says when the
/// state is to start and when it has finished.
class AnimatorRoot final : public RootProvider {
 public:
  struct Keys {
    std::string EnableKey = "Open";
    std::string DisableKey = "Close";
    static void DeclareFields(engine::FieldList<Keys>& fields);
  };

  static void DeclareFields(engine::FieldList<AnimatorRoot>& fields);

  /// The sub-root is active in the hierarchy.
  bool IsActive() const override;
  engine::GameObject* Root() const override { return _subRoot.Get(); }
  void DisableInstantly() override;
  void Reset(engine::GameObject& parent) override;

 protected:
  void EnableInternal(Completion onComplete) override;
  void DisableInternal(Completion onComplete) override;

 private:
  engine::Handle<engine::GameObject> _subRoot;
  engine::Handle<engine::Animator> _animator;
  engine::Handle<TriggerProvider> _triggerProvider;
  Keys _keys;
};

}  // namespace game
