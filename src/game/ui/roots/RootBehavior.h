#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/ui/roots/RootProvider.h"

namespace game {

/// Shows its root whenever it is enabled; the other operations forward to the root.
class RootBehavior final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<RootBehavior>& fields);

  void Enable();
  void Disable();
  void DisableInstantly();

 protected:
  void OnEnable() override;

 private:
  std::unique_ptr<RootProvider> _root;
};

}  // namespace game
