#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/ui/roots/RootProvider.h"

namespace game {

/// A display that can be shown and hidden through its root provider.
class ViewBase : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<ViewBase>& fields);

  /// Shows the root unless it is shown already; a view without a root stays as it is.
  virtual void Enable();
  /// Hides the root unless it is hidden already.
  virtual void Disable();

 protected:
  std::unique_ptr<RootProvider> Root;
};

}  // namespace game
