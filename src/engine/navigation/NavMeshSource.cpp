/*
 * Registers a shape source with its world's navigation service on enable and removes it on
 * disable.
 */
#include "engine/navigation/NavMeshSource.h"

#include "engine/navigation/NavigationWorld.h"

namespace engine {

void NavMeshSource::OnEnable() {
  if (World* w = world()) w->Service<NavigationWorld>().Add(*this);
}

void NavMeshSource::OnDisable() {
  if (World* w = world()) w->Service<NavigationWorld>().Remove(*this);
}

}  // namespace engine
