/*
 * Hands the authored fog values to the world's LevelLook, which keeps them as the level's fog and
 * shows them unless a cover fog is set. The braces fill FogSettings by position.
 */
#include "game/levels/Fog.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/World.h"
#include "game/levels/LevelLook.h"

namespace game {

SE_CLASS(Fog, ILevelExtensionData);

void Fog::DeclareFields(engine::FieldList<Fog>& fields) {
  fields.Add("IsEnable", &Fog::IsEnable)
      .Add("Color", &Fog::Color)
      .Add("StartDistance", &Fog::StartDistance)
      .Add("EndDistance", &Fog::EndDistance);
}

void Fog::Apply(engine::Scene& scene) const {
  scene.world().Service<LevelLook>().SetLevelFog({IsEnable, Color, StartDistance, EndDistance});
}

}  // namespace game
