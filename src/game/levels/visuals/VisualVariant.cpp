/*
 * Switches its own game object on or off by comparing its variant with the selected one. The
 * subscription runs from Awake to OnDestroy, not with enabling, because Show deactivates the
 * object and must still be reached to activate it again.
 */
#include "game/levels/visuals/VisualVariant.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/levels/visuals/VisualManager.h"

namespace game {

SE_CLASS(VisualVariant, engine::Component);

void VisualVariant::DeclareFields(engine::FieldList<VisualVariant>& fields) {
  fields.AddRequired("_visual", &VisualVariant::_visual);
}

bool VisualVariant::IsUsed() const { return _visual.Get() == VisualManager::SelectedVisual(); }

void VisualVariant::Awake() { (void)VisualManager::OnChangeVisual.Add(this, &VisualVariant::Show); }

// The notification only reports later changes, so the selection already in force is applied here.
void VisualVariant::Start() { Show(VisualManager::SelectedVisual()); }

void VisualVariant::OnDestroy() { VisualManager::OnChangeVisual.Remove(this, &VisualVariant::Show); }

void VisualVariant::Show(VisualData* selected) { gameObject().SetActive(_visual.Get() == selected); }

}  // namespace game
