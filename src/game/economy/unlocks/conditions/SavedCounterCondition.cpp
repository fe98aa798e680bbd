/*
 * Keeps a counter as decimal text in the save, with no cached copy, so each read parses the stored
 * text again. Process reads the counter and writes it back one higher.
 */
#include "game/economy/unlocks/conditions/SavedCounterCondition.h"

#include <charconv>
#include <limits>
#include <string_view>

#include <spdlog/spdlog.h>

#include "engine/content/ClassRegistry.h"
#include "game/persistence/SaveSystem.h"

namespace game::conditions {

SE_CLASS(SavedCounterCondition, engine::Component);

void SavedCounterCondition::Process() {
  const std::int32_t counter = Counter();
  // At the largest int32 value the counter stays put, since adding one would overflow a signed
  // integer.
  if (counter < std::numeric_limits<std::int32_t>::max()) SetCounter(counter + 1);
}

std::int32_t SavedCounterCondition::Counter() const {
  // A missing key reads as "0", so a fresh save starts without the warning below.
  const std::string text = SaveSystem::Load<std::string>(_prefsKey, "0");
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "12" gives 12, while "12a", an empty text or a number too
  // large for int32 gives 0.
  if (error != std::errc() || end != text.data() + text.size()) {
    spdlog::warn("save key '{}' holds '{}', not a whole number; counting from 0", _prefsKey, text);
    return 0;
  }
  return value;
}

void SavedCounterCondition::SetCounter(std::int32_t value) { SaveSystem::Save(_prefsKey, std::to_string(value)); }

void SavedCounterCondition::DeclareFields(engine::FieldList<SavedCounterCondition>& fields) {
  fields.Add("_prefsKey", &SavedCounterCondition::_prefsKey).Add("RequiredCount", &SavedCounterCondition::_requiredCount);
}

}  // namespace game::conditions
