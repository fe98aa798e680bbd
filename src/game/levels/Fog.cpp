#include "game/levels/Fog.h"

#include "engine/content/ClassRegistry.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(Fog, ILevelExtensionData);

void Fog::DeclareFields(engine::FieldList<Fog>& fields) {
  fields.Add("IsEnable", &Fog::IsEnable)
      .Add("Color", &Fog::Color)
      .Add("StartDistance", &Fog::StartDistance)
      .Add("EndDistance", &Fog::EndDistance);
}

void Fog::Apply(engine::Scene& scene) const {
  auto& settings = scene.world().Service<engine::RenderSettings>();
  settings.SetFogEnabled(IsEnable);
  settings.SetFogColor(Color);
  settings.SetFogStartDistance(StartDistance);
  settings.SetFogEndDistance(EndDistance);
}

}  // namespace game
