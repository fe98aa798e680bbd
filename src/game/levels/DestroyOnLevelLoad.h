#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"
#include "game/core/events/EventDisposal.h"

namespace game {

/// Makes its object part of the level on screen although it lives outside the level's tree (a
/// coin knocked out of a pooled enemy, which stands at the scene's root): it goes when the next
/// level loads, as the level's own objects do.
class DestroyOnLevelLoad final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<DestroyOnLevelLoad>&) {}

 protected:
  void OnEnable() override;
  void OnDisable() override { _dispose.Dispose(); }

 private:
  void OnLevelLoaded();

  EventDisposal _dispose;
};

}  // namespace game
