/*
 * Shows and hides one tab's panel by passing the calls to its root provider; IsShown asks that
 * root, so no second flag can disagree.
 */
#include "game/ui/tabs/TabGroupElement.h"

#include "engine/content/ClassRegistry.h"

namespace game {

SE_CLASS(TabGroupElement, engine::Component);

void TabGroupElement::DeclareFields(engine::FieldList<TabGroupElement>& fields) {
  fields.AddRequired("_root", &TabGroupElement::_root);
}

void TabGroupElement::Show() { _root->Enable(); }
void TabGroupElement::Hide() { _root->Disable(); }
bool TabGroupElement::IsShown() const { return _root->IsActive(); }

}  // namespace game
