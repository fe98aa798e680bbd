/*
 * Stores doubles as fmt text and parses them back with a stream, giving the default when the text
 * is not exactly one number.
 */
#include "game/core/flow/StoredNumberText.h"

#include <locale>
#include <sstream>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "game/persistence/SaveSystem.h"

namespace game {

double LoadNumberText(const std::string& key, double defaultValue) {
  const std::string text = SaveSystem::Load(key, fmt::format("{}", defaultValue));
  std::istringstream in(text);
  // fmt's plain {} writes a decimal point in any locale, so the stream must read one too.
  in.imbue(std::locale::classic());
  double value = 0;
  // Trailing spaces pass, other leftovers do not: "3 " gives 3, "3x" gives the default.
  if (in >> value && (in >> std::ws).eof()) return value;
  spdlog::warn("Saved value \"{}\" is no number (\"{}\"); using {}", key, text, defaultValue);
  return defaultValue;
}

void SaveNumberText(const std::string& key, double value) { SaveSystem::Save(key, fmt::format("{}", value)); }

}  // namespace game
