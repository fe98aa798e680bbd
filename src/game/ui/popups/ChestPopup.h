#pragma once

#include "engine/core/Object.h"
#include "game/ui/popups/Popup.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

/// The chest room's popup: keys held, coins won, keys to add. Advertisements are not part of
/// the game, so its advertisement button only logs.
class ChestPopup final : public Popup {
 public:
  static void DeclareFields(engine::FieldList<ChestPopup>& fields);

  void ADSAddKey();

 private:
  engine::Handle<engine::Text> _keyCountText;
  engine::Handle<engine::Text> _coinsCountText;
  engine::Handle<engine::Text> _addKeysCountText;
  engine::Handle<engine::Button> _nextButton;
  engine::Handle<engine::Button> _adsButton;
  double startKeysCount = 0;
};

}  // namespace game
