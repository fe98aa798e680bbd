#pragma once

#include "engine/core/Object.h"
#include "game/core/events/EventPayload.h"

namespace game {

// A payload object named by two files of the test program.
struct ChannelProbeObject : engine::Object {};

// The typed channel of ChannelProbeObject*, as another file names it.
ChannelId ChannelOfProbeInAnotherFile();

}  // namespace game
