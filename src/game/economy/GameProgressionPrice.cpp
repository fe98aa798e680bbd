#include "game/economy/GameProgressionPrice.h"

#include "engine/content/ClassRegistry.h"

namespace game {
namespace {

// wired at merge: the player's win count, PlayerStats::WinsCount().
double PlayerWinsCount() { return 0; }

}  // namespace

SE_CLASS(GameProgressionPrice, IPrice);

void GameProgressionPrice::DeclareFields(engine::FieldList<GameProgressionPrice>& fields) {
  fields.Add("_requiresVictories", &GameProgressionPrice::_requiresVictories);
}

// The win count is kept as a double; "more than n − 1" is "at least n" for whole counts.
bool GameProgressionPrice::IsCanBuy() const { return PlayerWinsCount() > _requiresVictories - 1; }

}  // namespace game
