/*
 * Describes a runner level as plain data: the track pieces, the length, the player and the view.
 * The generator keeps a handle to this data and reads it again on each update, so it must stay
 * alive while the track is in use.
 */
#pragma once

#include <vector>

#include "engine/content/Color.h"
#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/core/config/GameConfigParameters.h"
#include "game/levels/LevelDataBase.h"

namespace engine {
class Material;
class Template;
}  // namespace engine

namespace game {

/// The track pieces of a runner level; each template's root carries a GameElement.
struct LevelElementsData {
  // When true, pieces are drawn at random and distance decides where the finish goes. When false,
  // GenerateTrack lays gameElements once in list order and then the finish.
  bool randomOrder = true;
  // Without a start piece GenerateTrack lays nothing at all.
  engine::Handle<const engine::Template> startElement;
  engine::Handle<const engine::Template> finishElement;
  std::vector<engine::Handle<const engine::Template>> gameElements;

  static void DeclareFields(engine::FieldList<LevelElementsData>& fields);
};

struct SkyParameters {
  bool enabled = false;
  engine::Handle<engine::Material> material;
  std::vector<engine::Color> colors;

  static void DeclareFields(engine::FieldList<SkyParameters>& fields);
};

struct FogParameters {
  bool enabled = false;
  engine::Color color{0.8f, 0.9f, 1, 1};
  float startDistance = 30;
  float endDistance = 70;

  static void DeclareFields(engine::FieldList<FogParameters>& fields);
};

struct GameViewParameters {
  SkyParameters Sky;
  FogParameters Fog;

  static void DeclareFields(engine::FieldList<GameViewParameters>& fields);
};

/// A runner level whose track LegacyRunnerLevelGenerator lays piece by piece.
class LegacyRunnerLevelData final : public LevelDataBase {
 public:
  // Compared with the absolute z of the track's edge, so it counts from the origin, where the
  // centre of the start piece lies.
  float distance = 50;
  PlayerParameters player;
  LevelElementsData LevelElements;
  GameViewParameters view;

  static void DeclareFields(engine::FieldList<LegacyRunnerLevelData>& fields);
};

}  // namespace game
