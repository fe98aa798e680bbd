/*
 * Copies the scene's serialized sky, ambient and fog values into the world's render settings when
 * the component starts, then builds the navigation data. ClickToWalk asks the same NavigationWorld
 * for its paths, so a click planned before this has run finds no mesh from here.
 */
#include "app/demo/DemoStage.h"

#include "engine/content/ClassRegistry.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"

namespace app {

SE_CLASS(DemoStage, engine::Component);

void DemoStage::DeclareFields(engine::FieldList<DemoStage>& fields) {
  fields.Add("skyTop", &DemoStage::_skyTop)
      .Add("skyBottom", &DemoStage::_skyBottom)
      .Add("ambient", &DemoStage::_ambient)
      .Add("fog", &DemoStage::_fog)
      .Add("fogStart", &DemoStage::_fogStart)
      .Add("fogEnd", &DemoStage::_fogEnd);
}

void DemoStage::Start() {
  auto& settings = world()->Service<engine::RenderSettings>();
  settings.SetSkyTopColor(_skyTop);
  settings.SetSkyBottomColor(_skyBottom);
  settings.SetAmbientColor(_ambient);
  settings.SetFogEnabled(_fog);
  // Fog shares the lower sky colour, so distant objects fade into the horizon.
  settings.SetFogColor(_skyBottom);
  settings.SetFogStartDistance(_fogStart);
  settings.SetFogEndDistance(_fogEnd);
  world()->Service<engine::NavigationWorld>().Build();
}

}  // namespace app
