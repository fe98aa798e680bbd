#pragma once

#include <functional>

#include "game/ui/popups/Popup.h"

namespace game {

/// Offers a bonus level; declining runs what the opener asked for.
class BonusLevelPopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<BonusLevelPopup>& fields);

  /// What NoThanks runs before closing.
  void Initialize(std::function<void()> endClickAction) { _endClickAction = std::move(endClickAction); }
  void NoThanks();
  /// Would show an advertisement first; there is none, so it only logs and closes.
  void SetSpecialLevel();

 private:
  std::function<void()> _endClickAction;
};

}  // namespace game
