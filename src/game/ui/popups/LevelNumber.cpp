/*
 * Reads and advances the saved level number, which is stored as text and parsed on each read.
 */
#include "game/ui/popups/LevelNumber.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "game/persistence/SaveSystem.h"

namespace game {
namespace {

constexpr const char* kKey = "LEVELNUM";

}  // namespace

double LevelNumber() {
  const std::string text = SaveSystem::Load<std::string>(kKey, "1");
  char* end = nullptr;
  const double number = std::strtod(text.c_str(), &end);
  // strtod leaves `end` at the start when it parses nothing, so empty or non-numeric text counts
  // as level 1.
  return end != text.c_str() ? number : 1.0;
}

void AddPassedLevel() { SaveSystem::Save<std::string>(kKey, fmt::format("{}", LevelNumber() + 1)); }

}  // namespace game
