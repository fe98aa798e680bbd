/*
 * Shows the next level number and the progress within the current group of levels. Start and every
 * LevelLoaded refresh and show the bar, and StartGame hides it. Both subscriptions go into
 * _disposal, which OnDisable empties.
 */
#include "game/levels/visuals/LevelPassedProgressBar.h"

#include <string>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/levels/LevelManager.h"
#include "game/ui/TextFormat.h"
#include "game/ui/roots/RootProvider.h"

namespace game {

SE_CLASS(LevelPassedProgressBar, engine::Component);

void LevelPassedProgressBar::DeclareFields(engine::FieldList<LevelPassedProgressBar>& fields) {
  // Root is required because Refresh and OnGameStarted use it unchecked, unlike the slider and the
  // text.
  fields.AddRequired("Root", &LevelPassedProgressBar::Root)
      .Add("Slider", &LevelPassedProgressBar::Slider)
      .Add("_text", &LevelPassedProgressBar::_text)
      .Add("LevelCountToNextVisual", &LevelPassedProgressBar::LevelCountToNextVisual)
      .Add("_textFormat", &LevelPassedProgressBar::_textFormat);
}

// With 23 levels passed and 10 per visual, the default format gives "Level24" and the slider gets
// 23 % 10 = 3. That is a count of levels, not a fraction, and at 30 it falls back to 0.
void LevelPassedProgressBar::Refresh() {
  const int passed = LevelManager::LastOpenedLevelIndex();
  if (engine::Text* text = _text.Get()) text->SetText(FormatWith(_textFormat, std::to_string(passed + 1)));
  // validate refuses a count below 1; here it only keeps the slider from dividing by it.
  const int perVisual = LevelCountToNextVisual > 0 ? LevelCountToNextVisual : 1;
  if (engine::Slider* slider = Slider.Get()) slider->SetValue(static_cast<float>(passed % perVisual));
  Root->Enable();
}

void LevelPassedProgressBar::Start() { Refresh(); }

void LevelPassedProgressBar::OnEnable() {
  AddTo(LevelManager::LevelLoaded.Add(this, &LevelPassedProgressBar::Refresh), _disposal);
  AddTo(EventManager::Add(GameStatesEM::StartGame, this, &LevelPassedProgressBar::OnGameStarted), _disposal);
}

void LevelPassedProgressBar::OnDisable() { _disposal.Dispose(); }

void LevelPassedProgressBar::OnGameStarted() { Root->Disable(); }

}  // namespace game
