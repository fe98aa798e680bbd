#pragma once

#include "engine/content/Fields.h"
#include "engine/core/Listeners.h"
#include "engine/core/Object.h"
#include "engine/scene/Component.h"

namespace engine {
class Material;
}

namespace game {

class MaterialByVisualVariant;
class Squad;
class SquadJoiner;

/// Dresses a character's body: a free character wears the neutral material, a member the
/// material of the visual variant in force.
class CharacterVisual final : public engine::Component {
 public:
  static void DeclareFields(engine::FieldList<CharacterVisual>& fields);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Refresh(const Squad* squad);
  void OnJoined(Squad& squad) { Refresh(&squad); }
  void OnVisualChanged();

  engine::Handle<SquadJoiner> _attachedJoiner;
  engine::Handle<engine::Material> _nonSquadMaterial;
  engine::Handle<MaterialByVisualVariant> _movementVisual;

  engine::ListenerToken _onJoined;
};

}  // namespace game
