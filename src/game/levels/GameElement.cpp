/*
 * Gives a track piece its length and anchor; the generator reads the length to place neighbours
 * and passes the finish piece's anchor to SetFinishPoint.
 */
#include "game/levels/GameElement.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace game {

SE_CLASS(GameElement, engine::Component);

void GameElement::DeclareFields(engine::FieldList<GameElement>& fields) {
  fields.Add("_point", &GameElement::_point).Add("_size", &GameElement::_size);
}

engine::Transform& GameElement::Point() const { return _point ? _point->transform() : transform(); }

}  // namespace game
