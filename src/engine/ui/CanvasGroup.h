#pragma once

#include "engine/content/Fields.h"
#include "engine/ui/UiBehaviour.h"

namespace engine {

/// Settings for a whole UI subtree: `alpha` multiplies the alpha of every
/// graphic below (nested groups multiply), `interactable` false disables the
/// buttons and sliders below, and `blocksRaycasts` false lets the pointer
/// pass through the subtree to whatever lies under it.
class CanvasGroup : public UiBehaviour {
 public:
  static void DeclareFields(FieldList<CanvasGroup>& fields);

  float Alpha() const { return _alpha; }
  /// Clamped to 0..1.
  void SetAlpha(float alpha);
  bool Interactable() const { return _interactable; }
  void SetInteractable(bool interactable) { _interactable = interactable; }
  bool BlocksRaycasts() const { return _blocksRaycasts; }
  void SetBlocksRaycasts(bool blocks) { _blocksRaycasts = blocks; }

 private:
  float _alpha = 1.0f;
  bool _interactable = true;
  bool _blocksRaycasts = true;
};

}  // namespace engine
