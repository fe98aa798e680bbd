/*
 * Turns a current and a target value into a text, a completed marker and a bar filling, skipping
 * any of the three that isn't set.
 */
#include "game/ui/quests/QuestProgressBar.h"

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiImage.h"
#include "game/ui/TextFormat.h"

namespace game {

SE_CLASS(QuestProgressBar, engine::Component);

void QuestProgressBar::DeclareFields(engine::FieldList<QuestProgressBar>& fields) {
  fields.Add("_progressText", &QuestProgressBar::_progressText)
      .Add("_progressTextFormat", &QuestProgressBar::_progressTextFormat)
      .Add("_completedText", &QuestProgressBar::_completedText)
      .Add("_completed", &QuestProgressBar::_completed)
      .Add("_filling", &QuestProgressBar::_filling);
}

// For 3 of 10 the marker is off, both numbers go into the format and the filling is 0.3. For 10 of
// 10 the marker is on and the completed text replaces the numbers. A current value above the
// target gives a fraction above 1, passed on as it is.
void QuestProgressBar::UpdateView(float current, float target) {
  const bool reached = current >= target;
  if (engine::GameObject* completed = _completed.Get()) completed->SetActive(reached);
  if (engine::Text* text = _progressText.Get()) {
    text->SetText(reached ? _completedText
                          : FormatWith(_progressTextFormat, {fmt::format("{}", current), fmt::format("{}", target)}));
  }
  // A target of 0 or less is reached at once; the bar is full then.
  if (engine::UiImage* filling = _filling.Get()) filling->SetFillAmount(target > 0 ? current / target : 1.0f);
}

}  // namespace game
