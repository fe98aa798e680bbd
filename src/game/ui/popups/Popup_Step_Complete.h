#pragma once

#include <functional>
#include <vector>

#include "engine/content/Fields.h"
#include "engine/core/Object.h"
#include "game/ui/popups/Popup.h"

namespace game {

/// Marks a stage of a level done: one ticked icon per stage reached, the stage's own line of
/// text.
class Popup_Step_Complete final : public Popup {
 public:
  struct StagesContainer {
    engine::Handle<engine::GameObject> ico;
    engine::Handle<engine::GameObject> tick;
    static void DeclareFields(engine::FieldList<StagesContainer>& fields);
  };

  static void DeclareFields(engine::FieldList<Popup_Step_Complete>& fields);

  /// Plays "StepPopup" and shows stage `stageNumber` (from 1) reached; `endAction` runs on
  /// Click.
  void Initialize(std::function<void()> endAction, int stageNumber);
  /// "Click", runs the end action, closes.
  void Click();

 private:
  std::function<void()> EndAction;
  std::vector<StagesContainer> stagesIco;
  engine::Handle<engine::GameObject> text1;
  engine::Handle<engine::GameObject> text2;
  engine::Handle<engine::GameObject> text3;
};

}  // namespace game
