/*
 * Lays a variant's fog and sky over the level's through LevelLook and swaps materials on the
 * scene's renderers. A variant change, a level load and enabling all lead to Show, which finds the
 * look, covers fog and sky, then runs Collect and Dress. The two share _dressed, the record of
 * authored materials, and Collect must come first: once a renderer is swapped, its authored
 * material can be read only from there.
 */
#include "game/levels/visuals/VisualEnvironment.h"

#include <optional>

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "game/levels/LevelManager.h"
#include "game/levels/visuals/VisualData.h"
#include "game/levels/visuals/VisualManager.h"

namespace game {

SE_CLASS(VisualEnvironment, engine::Component);

void VisualEnvironment::MaterialSwap::DeclareFields(engine::FieldList<MaterialSwap>& fields) {
  fields.AddRequired("From", &MaterialSwap::From).AddRequired("To", &MaterialSwap::To);
}

void VisualEnvironment::Look::DeclareFields(engine::FieldList<Look>& fields) {
  fields.AddRequired("Visual", &Look::Visual)
      .Add("HasFog", &Look::HasFog)
      .Add("Fog", &Look::Fog)
      .Add("Sky", &Look::Sky)
      .Add("Materials", &Look::Materials);
}

void VisualEnvironment::DeclareFields(engine::FieldList<VisualEnvironment>& fields) {
  fields.Add("Looks", &VisualEnvironment::Looks);
}

const VisualEnvironment::Look* VisualEnvironment::LookOf(const VisualData* visual) const {
  for (const Look& look : Looks) {
    if (look.Visual.Get() == visual) return &look;
  }
  return nullptr;
}

void VisualEnvironment::Show(VisualData* visual) {
  const Look* look = LookOf(visual);
  // An empty optional leaves the level's own fog or sky showing, so a missing look clears whatever
  // the previous variant covered.
  std::optional<FogSettings> fog;
  std::optional<engine::Material*> sky;
  if (look && look->HasFog) fog = look->Fog;
  if (look && look->Sky) sky = look->Sky.Get();
  world()->Service<LevelLook>().Cover(fog, sky);
  Collect();
  Dress(look);
}

void VisualEnvironment::Dress(const Look* look) {
  for (auto& [key, dressed] : _dressed) {
    engine::MeshRenderer* renderer = dressed.renderer.Get();
    // Matching starts from the authored material, not the one shown now. If one look turns grass
    // to snow and the next grass to sand, the renderer goes from snow straight to sand. The first
    // matching swap wins.
    engine::Material* material = dressed.authored.Get();
    if (!renderer || !material) continue;
    if (look) {
      for (const MaterialSwap& swap : look->Materials) {
        if (swap.From.Get() == material) {
          material = swap.To.Get();
          break;
        }
      }
    }
    // Set even when no swap matched, which is what takes the previous look's material off.
    renderer->SetMaterial(material);
  }
}

void VisualEnvironment::OnEnable() {
  (void)VisualManager::OnChangeVisual.Add(this, &VisualEnvironment::Show);
  (void)LevelManager::LevelLoaded.Add(this, &VisualEnvironment::OnLevelLoaded);
  // Variant changes and level loads were not heard while disabled, so catch up now.
  Show(VisualManager::SelectedVisual());
}

void VisualEnvironment::OnDisable() {
  VisualManager::OnChangeVisual.Remove(this, &VisualEnvironment::Show);
  LevelManager::LevelLoaded.Remove(this, &VisualEnvironment::OnLevelLoaded);
  // No walk over the scene here: it may be on its way out with this component.
  world()->Service<LevelLook>().Cover(std::nullopt, std::nullopt);
  // The handles in _dressed make this work without a search: renderers already destroyed are
  // skipped, the others get their authored material back.
  Dress(nullptr);
}

void VisualEnvironment::OnLevelLoaded() { Show(VisualManager::SelectedVisual()); }

void VisualEnvironment::Collect() {
  // Stale entries go first. The key is a bare address, and a new renderer placed at a freed one's
  // address would otherwise pass for already recorded.
  std::erase_if(_dressed, [](const auto& entry) { return !entry.second.renderer || !entry.second.authored; });
  for (engine::MeshRenderer* renderer : world()->ActiveScene().FindObjectsOfType<engine::MeshRenderer>(true)) {
    // A recorded renderer may be wearing a swapped material, so reading it again would store that
    // as authored.
    if (_dressed.count(renderer) != 0 || !IsSwapped(renderer->GetMaterial())) continue;
    _dressed[renderer] = {renderer, renderer->GetMaterial()};
  }
}

// Asks about every look, not just the current one, so a renderer is recorded before the first look
// that changes it is shown.
bool VisualEnvironment::IsSwapped(const engine::Material* material) const {
  if (!material) return false;
  for (const Look& look : Looks) {
    for (const MaterialSwap& swap : look.Materials) {
      if (swap.From.Get() == material) return true;
    }
  }
  return false;
}

}  // namespace game
