#pragma once

#include <string>

namespace game {

/// A number saved as its decimal text ("3", "1.5"), whatever the player's locale. Text that
/// is no number reads as `defaultValue`, with a warning naming the key; the text stays until
/// a new value is saved.
double LoadNumberText(const std::string& key, double defaultValue);
void SaveNumberText(const std::string& key, double value);

}  // namespace game
