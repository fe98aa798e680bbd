/*
 * Keeps a renderer's material in step with the selected visual variant. While enabled it listens
 * to VisualManager, looks the variant up in its own list, sets the material and then fires
 * VisualChanged.
 */
#include "game/levels/visuals/MaterialByVisualVariant.h"

#include <stdexcept>
#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/levels/visuals/VisualData.h"
#include "game/levels/visuals/VisualManager.h"

namespace game {

SE_CLASS(MaterialByVisualVariant, engine::Component);

void MaterialByVisualVariant::Data::DeclareFields(engine::FieldList<Data>& fields) {
  fields.Add("Visual", &Data::Visual).Add("Material", &Data::Material);
}

void MaterialByVisualVariant::DeclareFields(engine::FieldList<MaterialByVisualVariant>& fields) {
  fields.AddRequired("AttachedRenderer", &MaterialByVisualVariant::_attachedRenderer)
      .Add("Materials", &MaterialByVisualVariant::_materials);
}

engine::Material* MaterialByVisualVariant::MaterialByCurrentVisual() const {
  return MaterialByVisual(VisualManager::SelectedVisual());
}

// Entries are compared by asset identity and the first match wins, even if its material is empty.
// A null `visual` matches an entry whose Visual is empty, and throws if there is none.
engine::Material* MaterialByVisualVariant::MaterialByVisual(const VisualData* visual) const {
  for (const Data& entry : _materials) {
    if (entry.Visual.Get() == visual) return entry.Material.Get();
  }
  throw std::runtime_error(Describe() + ": MaterialByVisualVariant has no material for the visual variant " +
                           (visual ? visual->Path() : std::string("null")));
}

void MaterialByVisualVariant::UpdateVisual(VisualData* visual) {
  // Read before the renderer is touched, so a missing entry changes nothing.
  engine::Material* material = MaterialByVisual(visual);
  // A destroyed renderer is skipped, but VisualChanged still fires.
  if (engine::MeshRenderer* renderer = _attachedRenderer.Get()) renderer->SetMaterial(material);
  VisualChanged.Invoke();
}

void MaterialByVisualVariant::OnEnable() {
  // Instances hear of a change in the order they were enabled.
  VisualManager::OnChangeVisual.Add(this, &MaterialByVisualVariant::UpdateVisual);
  // Catches up with the selection made before this was enabled, since changes are not heard while
  // disabled.
  UpdateVisual(VisualManager::SelectedVisual());
}

void MaterialByVisualVariant::OnDisable() { VisualManager::OnChangeVisual.Remove(this, &MaterialByVisualVariant::UpdateVisual); }

}  // namespace game
