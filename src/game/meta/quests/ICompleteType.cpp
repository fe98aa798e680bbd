/*
 * Registers ICompleteType as the root that GetScore and MaxScore register under.
 */
#include "game/meta/quests/ICompleteType.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_ROOT_CLASS(ICompleteType);

}  // namespace game
