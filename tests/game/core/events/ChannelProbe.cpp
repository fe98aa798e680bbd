/*
 * Asks for the typed channel of ChannelProbeObject* from a second translation unit.
 */
#include "game/core/events/ChannelProbe.h"

namespace game {

ChannelId ChannelOfProbeInAnotherFile() { return ChannelOf<ChannelProbeObject*>(); }

}  // namespace game
