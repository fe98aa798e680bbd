/*
 * Enabling and disabling both just bump the UiScene's structure version; no layout runs here.
 */
#include "engine/ui/UiBehaviour.h"

#include "engine/scene/World.h"
#include "engine/ui/UiScene.h"

namespace engine {

void UiBehaviour::OnEnable() { world()->Service<UiScene>().MarkStructureChanged(); }
void UiBehaviour::OnDisable() { world()->Service<UiScene>().MarkStructureChanged(); }

}  // namespace engine
