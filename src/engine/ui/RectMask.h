#pragma once

#include "engine/ui/UiBehaviour.h"

namespace engine {

/// Clips everything below its object to its object's rectangle, for drawing
/// (by scissor) and for the pointer alike: a scroll view's viewport.
class RectMask : public UiBehaviour {};

}  // namespace engine
