/*
 * Binds the entries inside each GameConfig group to their field names. The group's own name comes
 * from GameConfig, so the boot scene ends up at /fields/SceneNames/Loader, the path the content
 * check reports.
 */
#include "game/core/config/GameConfigParameters.h"

namespace game {

void SceneNames::DeclareFields(engine::FieldList<SceneNames>& fields) {
  fields.Add("Loader", &SceneNames::Loader).Add("Game", &SceneNames::Game);
}

void GameLoopDelaysPreferences::DeclareFields(engine::FieldList<GameLoopDelaysPreferences>& fields) {
  fields.Add("AfterWin", &GameLoopDelaysPreferences::AfterWin).Add("AfterLose", &GameLoopDelaysPreferences::AfterLose);
}

void PlayerParameters::DeclareFields(engine::FieldList<PlayerParameters>& fields) {
  fields.Add("godMode", &PlayerParameters::godMode);
}

void ControlParameters::DeclareFields(engine::FieldList<ControlParameters>& fields) {
  // The strings are the keys, so renaming a member such as sensetivity does not rename its field.
  fields.Add("sensetivity", &ControlParameters::sensetivity).Add("type", &ControlParameters::type);
}

void EmojyParameters::DeclareFields(engine::FieldList<EmojyParameters>& fields) {
  fields.Add("minTime", &EmojyParameters::minTime).Add("maxTime", &EmojyParameters::maxTime);
}

}  // namespace game
