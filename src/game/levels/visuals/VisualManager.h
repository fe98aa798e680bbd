#pragma once

#include "game/core/events/Notification.h"
#include "game/levels/visuals/VisualData.h"

namespace game {

class VisualConfig;

/// Which visual variant is in force. The choice is saved as its place in the configured
/// cycle ("SELECTED_VISUAL_VARIANT", -1 before anything was chosen) and announced to every
/// component that shows a variant.
class VisualManager {
 public:
  VisualManager() = delete;

  static constexpr const char* Key = "SELECTED_VISUAL_VARIANT";

  /// Raised on every choice, even of the variant already in force.
  static inline const Notification<VisualData*> OnChangeVisual;

  static VisualConfig& Config();
  /// The saved choice; the configuration's starting variant while nothing is saved. A saved
  /// place the cycle no longer has (it was shortened since) reads as nothing saved.
  static VisualData* SelectedVisual();
  /// Saves and announces `value`; std::invalid_argument, with nothing saved or announced,
  /// when the cycle does not hold it.
  static void SetSelectedVisual(VisualData* value);
  /// The variant after the selected one in the cycle, back to the first after the last; the
  /// first follows a selection outside the cycle.
  static void NextVisual();
};

}  // namespace game
