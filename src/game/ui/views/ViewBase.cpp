/*
 * Shows and hides a view through its optional root provider; without a root both calls do nothing,
 * where a dereference would fail.
 */
#include "game/ui/views/ViewBase.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(ViewBase, engine::Component);

void ViewBase::DeclareFields(engine::FieldList<ViewBase>& fields) {
  fields.Add("Root", &ViewBase::Root)
      .Method("Enable", &ViewBase::Enable)
      .Method("Disable", &ViewBase::Disable);
}

void ViewBase::Enable() {
  if (Root) Root->Enable();
}

void ViewBase::Disable() {
  if (Root) Root->Disable();
}

}  // namespace game
