#pragma once

#include "engine/content/Fields.h"
#include "engine/scene/Component.h"

namespace game {

/// Binds the toggle on its object to the saved sound switch: shows the saved state and saves
/// every change through the sound player.
class SoundSwitch final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<SoundSwitch>& fields);

 protected:
  void Awake() override;
};

}  // namespace game
