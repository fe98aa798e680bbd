/*
 * Guards showing and hiding by the current state and leaves the work to the derived class.
 */
#include "game/ui/roots/RootProvider.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"

namespace game {

SE_ROOT_CLASS(RootProvider);

void RootProvider::Enable(Completion onComplete) {
  if (!IsActive()) EnableInternal(std::move(onComplete));
}

// The completion passed is empty, so an EnableInternal must test it before calling it.
void RootProvider::ForceEnable() { EnableInternal({}); }

void RootProvider::Disable(Completion onComplete) {
  if (IsActive()) DisableInternal(std::move(onComplete));
}

engine::GameObject* RootProvider::FirstChild(const engine::GameObject& parent) {
  return parent.Children().empty() ? nullptr : parent.Children().front().get();
}

}  // namespace game
