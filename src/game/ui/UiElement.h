#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class CanvasGroup;
}

namespace game {

/// A piece of interface that is shown and hidden through the opacity-and-hit-test group on its
/// object rather than by deactivating it, so a hidden element keeps running.
class UiElement : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<UiElement>& fields);

  /// Opacity 1 and hit-testing on, or opacity 0 and hit-testing off.
  void SetActive(bool active);

 protected:
  void Awake() override;

 private:
  // The group on this object, added when content left it out.
  engine::CanvasGroup& Group();

  engine::Handle<engine::CanvasGroup> _canvasGroup;
};

}  // namespace game
