#include "game/ui/roots/RootBehavior.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(RootBehavior, engine::Component);

void RootBehavior::DeclareFields(engine::FieldList<RootBehavior>& fields) {
  fields.Add("_root", &RootBehavior::_root)
      .Method("Enable", &RootBehavior::Enable)
      .Method("Disable", &RootBehavior::Disable)
      .Method("DisableInstantly", &RootBehavior::DisableInstantly);
}

void RootBehavior::OnEnable() { Enable(); }

// A behaviour authored without a root does nothing rather than take the frame down.
void RootBehavior::Enable() {
  if (_root) _root->Enable();
}

void RootBehavior::Disable() {
  if (_root) _root->Disable();
}

void RootBehavior::DisableInstantly() {
  if (_root) _root->DisableInstantly();
}

}  // namespace game
