/*
 * Writes the warning for a record that could not be read, leaving the save untouched.
 */
#include "game/persistence/LoadRecord.h"

#include <spdlog/spdlog.h>

namespace game {

void ReportUnreadableRecord(std::string_view reason) {
  spdlog::warn("{}; using the default, the stored text is kept until a new value is saved", reason);
}

}  // namespace game
