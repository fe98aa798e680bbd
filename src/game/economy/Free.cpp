/*
 * Registers Free under IPrice, so content can choose it as a price.
 */
#include "game/economy/Free.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(Free, IPrice);

}  // namespace game
