#pragma once

#include <memory>

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/ui/roots/RootProvider.h"

namespace game {

/// The panel of one tab, shown and hidden through its root.
class TabGroupElement final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<TabGroupElement>& fields);

  void Show();
  void Hide();
  bool IsShown() const;

 private:
  std::unique_ptr<RootProvider> _root;
};

}  // namespace game
