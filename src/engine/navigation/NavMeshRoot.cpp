/*
 * On waking, has the world's navigation service build from this object's tree; without a world,
 * nothing happens.
 */
#include "engine/navigation/NavMeshRoot.h"

#include "engine/content/ClassRegistry.h"
#include "engine/navigation/NavigationWorld.h"
#include "engine/scene/World.h"

namespace engine {

SE_CLASS(NavMeshRoot, Component);

void NavMeshRoot::Awake() {
  if (World* w = world()) w->Service<NavigationWorld>().BuildFromTree(gameObject());
}

}  // namespace engine
