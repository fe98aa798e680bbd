/*
 * Creates the level's backdrop from its template and remembers the live copy, so that Clear can
 * destroy it later. LevelGenerator clears the old level before applying the new one, so replaying
 * the same level data does not lose track of a copy.
 */
#include "game/levels/Background.h"

#include "engine/content/ClassRegistry.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace game {

SE_CLASS(Background, ILevelExtensionData);

void Background::DeclareFields(engine::FieldList<Background>& fields) {
  fields.AddRequired("Prefab", &Background::Prefab);
}

void Background::Apply(engine::Scene& scene) const { _instance = &engine::Instantiate(*Prefab, scene); }

void Background::Clear() const {
  if (engine::GameObject* instance = _instance.Get()) engine::Destroy(*instance);
  _instance = nullptr;
}

}  // namespace game
