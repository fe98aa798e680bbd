/*
 * Writes the level number behind a prefix whenever the component is enabled. The number is not
 * watched, so a change while the text is visible shows at the next enable.
 */
#include "game/ui/popups/LevelNumberText.h"

#include <fmt/format.h>

#include "engine/content/ClassRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/flow/GlobalParameters.h"

namespace game {

SE_CLASS(LevelNumberText, engine::Component);

void LevelNumberText::DeclareFields(engine::FieldList<LevelNumberText>& fields) {
  fields.AddRequired("_text", &LevelNumberText::_text).Add("_prefix", &LevelNumberText::_prefix);
}

void LevelNumberText::OnEnable() {
  if (_text) _text->SetText(fmt::format("{}{}", _prefix, GlobalParameters::DoubleLevelNumber()));
}

}  // namespace game
