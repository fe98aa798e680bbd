#pragma once

#include "game/core/config/GameConfigParameters.h"
#include "game/core/config/ObjectConfig.h"

namespace game {

/// The game loop's scene names, delays, player, control and emoji parameters.
class GameConfig : public ObjectConfig {
 public:
  const game::SceneNames& SceneNames() const { return _sceneNames; }
  const GameLoopDelaysPreferences& Delays() const { return _delays; }
  /// Changeable: the debug window toggles godMode for the rest of the run.
  PlayerParameters& Player() { return _player; }
  const PlayerParameters& Player() const { return _player; }
  const ControlParameters& Control() const { return _control; }
  const EmojyParameters& Emoji() const { return _emoji; }

  static void DeclareFields(engine::FieldList<GameConfig>& fields);

 private:
  game::SceneNames _sceneNames;
  GameLoopDelaysPreferences _delays;
  PlayerParameters _player;
  ControlParameters _control;
  EmojyParameters _emoji;
};

}  // namespace game
