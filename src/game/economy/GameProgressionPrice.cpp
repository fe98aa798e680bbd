#include "game/economy/GameProgressionPrice.h"

#include "engine/content/ClassRegistry.h"
#include "game/core/flow/PlayerStats.h"

namespace game {

SE_CLASS(GameProgressionPrice, IPrice);

void GameProgressionPrice::DeclareFields(engine::FieldList<GameProgressionPrice>& fields) {
  fields.Add("_requiresVictories", &GameProgressionPrice::_requiresVictories);
}

// The win count is kept as a double; "more than n − 1" is "at least n" for whole counts.
bool GameProgressionPrice::IsCanBuy() const { return PlayerStats::WinsCount() > _requiresVictories - 1; }

}  // namespace game
