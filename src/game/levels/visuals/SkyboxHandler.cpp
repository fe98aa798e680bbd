/*
 * Puts the handler's own duplicate of a material on the world's RenderSettings, or adopts the sky
 * material already there without owning it. Init picks between the two and does nothing while the
 * component is disabled; SetMaterial makes no such check.
 */
#include "game/levels/visuals/SkyboxHandler.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "game/levels/LegacyRunnerLevelData.h"

namespace game {

SE_CLASS(SkyboxHandler, engine::Component);

void SkyboxHandler::Init(const SkyParameters& parameters) {
  if (!Enabled()) return;
  if (const engine::Material* material = parameters.material.Get()) {
    SetMaterial(material);
  } else if (engine::Material* current = world()->Service<engine::RenderSettings>().SkyMaterial()) {
    _material = current;
  }
}

void SkyboxHandler::SetMaterial(const engine::Material* material) {
  if (!material) return;
  // Only what is set here reaches the sky. `material` may be the handler's own current copy, since
  // that is freed last.
  auto copy = std::make_unique<engine::Material>(material->Name());
  copy->SetColor(material->GetColor());
  copy->SetTexture(material->GetTexture());
  copy->SetTransparent(material->Transparent());
  copy->SetUnlit(material->Unlit());
  world()->Service<engine::RenderSettings>().SetSkyMaterial(copy.get());
  _material = copy.get();
  // The sky reads the old copy through a handle, so it is never left pointing at freed memory.
  _copy = std::move(copy);
}

}  // namespace game
