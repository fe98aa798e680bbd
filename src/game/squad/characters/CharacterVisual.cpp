/*
 * Chooses the material on a character's renderer by whether its joiner has a squad. Enabling,
 * joining and a variant change all end in Refresh, which sets the material outright from the
 * current state, so the order in which they come does not matter.
 */
#include "game/squad/characters/CharacterVisual.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/visuals/MaterialByVisualVariant.h"
#include "game/squad/SquadJoiner.h"

namespace game {

SE_CLASS(CharacterVisual, engine::Component);

void CharacterVisual::DeclareFields(engine::FieldList<CharacterVisual>& fields) {
  fields.AddRequired("AttachedJoiner", &CharacterVisual::_attachedJoiner)
      .AddRequired("NonSquadMaterial", &CharacterVisual::_nonSquadMaterial)
      .AddRequired("MovementVisual", &CharacterVisual::_movementVisual);
}

void CharacterVisual::Awake() {
  // For the component's whole life: a variant change dresses even a disabled one.
  if (MaterialByVisualVariant* visual = _movementVisual.Get()) {
    visual->VisualChanged.Add(this, &CharacterVisual::OnVisualChanged);
  }
}

void CharacterVisual::OnEnable() {
  SquadJoiner* joiner = _attachedJoiner.Get();
  if (!joiner) return;
  _onJoined = joiner->JoinedToSquad().Add(this, &CharacterVisual::OnJoined);
  // A join made while this was disabled was not heard, so the squad is read afresh.
  Refresh(joiner->AttachedSquad());
}

void CharacterVisual::OnDisable() {
  if (SquadJoiner* joiner = _attachedJoiner.Get()) joiner->JoinedToSquad().Remove(_onJoined);
}

void CharacterVisual::OnVisualChanged() {
  const SquadJoiner* joiner = _attachedJoiner.Get();
  Refresh(joiner ? joiner->AttachedSquad() : nullptr);
}

void CharacterVisual::Refresh(const Squad* squad) {
  MaterialByVisualVariant* visual = _movementVisual.Get();
  // The renderer is reached through the variant component, so without that component not even the
  // neutral material can be set.
  engine::MeshRenderer* renderer = visual ? visual->AttachedRenderer() : nullptr;
  if (!renderer) return;
  renderer->SetMaterial(squad ? visual->MaterialByCurrentVisual() : _nonSquadMaterial.Get());
}

}  // namespace game
