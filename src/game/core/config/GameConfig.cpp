/*
 * Binds the five parameter groups of GameConfig to their field names; each group lists its own
 * entries in its own DeclareFields.
 */
#include "game/core/config/GameConfig.h"

namespace game {

SE_CLASS(GameConfig, ObjectConfig);

void GameConfig::DeclareFields(engine::FieldList<GameConfig>& fields) {
  fields.Add("SceneNames", &GameConfig::_sceneNames)
      .Add("Delays", &GameConfig::_delays)
      .Add("Player", &GameConfig::_player)
      .Add("Control", &GameConfig::_control)
      .Add("Emoji", &GameConfig::_emoji);
}

}  // namespace game
