/*
 * Passes text, colour and fade requests from FallingCounter on to the text and animator that
 * content must supply.
 */
#include "game/ui/counters/FallingText.h"

#include "engine/animation/Animator.h"
#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"

namespace game {

SE_CLASS(FallingText, engine::Component);

void FallingText::DeclareFields(engine::FieldList<FallingText>& fields) {
  fields.AddRequired("_text", &FallingText::_text)
      .AddRequired("_animator", &FallingText::_animator)
      .Add("_stateName", &FallingText::_stateName);
}

void FallingText::SetText(std::string text) { _text->SetText(std::move(text)); }

void FallingText::SetColor(engine::Color color) { _text->SetColor(color); }

// Only starts the state; the object is not destroyed here but by the timer FallingCounter sets.
void FallingText::FadeOut() { _animator->Play(_stateName, 0, 0.0f); }

}  // namespace game
