/*
 * Binds the members of the runner level data to their content field names, one DeclareFields for
 * each struct. The level nests LevelElementsData and GameViewParameters, and the latter nests the
 * sky and fog structs, so each level of nesting declares only its own members.
 */
#include "game/levels/LegacyRunnerLevelData.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"

namespace game {

SE_CLASS(LegacyRunnerLevelData, LevelDataBase);

void LevelElementsData::DeclareFields(engine::FieldList<LevelElementsData>& fields) {
  fields.Add("randomOrder", &LevelElementsData::randomOrder)
      .Add("startElement", &LevelElementsData::startElement)
      .Add("finishElement", &LevelElementsData::finishElement)
      .Add("gameElements", &LevelElementsData::gameElements);
}

void SkyParameters::DeclareFields(engine::FieldList<SkyParameters>& fields) {
  fields.Add("enabled", &SkyParameters::enabled)
      .Add("material", &SkyParameters::material)
      .Add("colors", &SkyParameters::colors);
}

void FogParameters::DeclareFields(engine::FieldList<FogParameters>& fields) {
  fields.Add("enabled", &FogParameters::enabled)
      .Add("color", &FogParameters::color)
      .Add("startDistance", &FogParameters::startDistance)
      .Add("endDistance", &FogParameters::endDistance);
}

void GameViewParameters::DeclareFields(engine::FieldList<GameViewParameters>& fields) {
  // These two names start with a capital, unlike the fields inside them; the strings must match
  // the content exactly.
  fields.Add("Sky", &GameViewParameters::Sky).Add("Fog", &GameViewParameters::Fog);
}

void LegacyRunnerLevelData::DeclareFields(engine::FieldList<LegacyRunnerLevelData>& fields) {
  fields.Add("distance", &LegacyRunnerLevelData::distance)
      .Add("player", &LegacyRunnerLevelData::player)
      .Add("LevelElements", &LegacyRunnerLevelData::LevelElements)
      .Add("view", &LegacyRunnerLevelData::view);
}

}  // namespace game
