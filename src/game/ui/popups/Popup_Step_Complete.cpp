/*
 * Shows how many stages of a level are done and waits for a click. Initialize has to come before
 * Click, because it stores the action that Click runs ahead of closing.
 */
#include "game/ui/popups/Popup_Step_Complete.h"

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "game/audio/SoundPlayer.h"

namespace game {
namespace {

void SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
  // An unfilled slot is skipped, so content may leave out icons, ticks or texts.
  if (object) object->SetActive(active);
}

}  // namespace

SE_CLASS(Popup_Step_Complete, Popup);

void Popup_Step_Complete::StagesContainer::DeclareFields(engine::FieldList<StagesContainer>& fields) {
  fields.Add("ico", &StagesContainer::ico).Add("tick", &StagesContainer::tick);
}

void Popup_Step_Complete::DeclareFields(engine::FieldList<Popup_Step_Complete>& fields) {
  fields.Add("stagesIco", &Popup_Step_Complete::stagesIco)
      .Add("text1", &Popup_Step_Complete::text1)
      .Add("text2", &Popup_Step_Complete::text2)
      .Add("text3", &Popup_Step_Complete::text3)
      .Method("Click", &Popup_Step_Complete::Click);
}

void Popup_Step_Complete::Initialize(std::function<void()> endAction, int stageNumber) {
  SoundPlayer::PlaySoundFx("StepPopup");
  // Stages 1 to 3 have a text; for any other number all three are hidden.
  SetActive(text1, stageNumber == 1);
  SetActive(text2, stageNumber == 2);
  SetActive(text3, stageNumber == 3);
  EndAction = std::move(endAction);
  for (int i = 0; i < static_cast<int>(stagesIco.size()); ++i) {
    // For stage 2 with three icons, indices 0 and 1 are switched on and index 2 off. A number
    // beyond the list switches on every icon.
    const bool reached = i < stageNumber;
    SetActive(stagesIco[i].ico, reached);
    SetActive(stagesIco[i].tick, reached);
  }
}

void Popup_Step_Complete::Click() {
  SoundPlayer::PlaySoundFx("Click");
  if (EndAction) EndAction();
  Close();
}

}  // namespace game
