/*
 * Registers Asset as a root class and defines its destructor.
 */
#include "engine/content/Asset.h"

#include "engine/content/ClassRegistry.h"

namespace engine {

SE_ROOT_CLASS(Asset);

Asset::~Asset() = default;

}  // namespace engine
