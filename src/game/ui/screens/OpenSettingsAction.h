#pragma once

#include "game/core/actions/ActionBase.h"

namespace game {

/// Opens "SettingsPopup" on the game screen.
class OpenSettingsAction final : public ActionBase {
 public:
  void Fire() override;
};

}  // namespace game
