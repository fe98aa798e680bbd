/*
 * Registers the probe popups and the root holder by class name, so that templates can use them.
 */
#include "game/ui/UiProbes.h"

#include "engine/content/ClassRegistry.h"

namespace gametest {

SE_CLASS(ProbePopup, game::Popup);
SE_CLASS(UnlistedPopup, game::Popup);
SE_CLASS(RootHolder, engine::Component);

void RootHolder::DeclareFields(engine::FieldList<RootHolder>& fields) {
  fields.Add("root", &RootHolder::root);
}

}  // namespace gametest
