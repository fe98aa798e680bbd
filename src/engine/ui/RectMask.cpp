/*
 * Names RectMask and Component to the class registry through SE_CLASS.
 */
#include "engine/ui/RectMask.h"

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_CLASS(RectMask, Component);

}  // namespace engine
