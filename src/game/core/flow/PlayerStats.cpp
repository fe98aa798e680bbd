/*
 * Each count goes through the save on every call, with no copy held here; text that is no number
 * reads as 0.
 */
#include "game/core/flow/PlayerStats.h"

#include "game/core/flow/StoredNumberText.h"

namespace game {

double PlayerStats::PlaysCount() { return LoadNumberText("PlaysCount", 0); }
void PlayerStats::SetPlaysCount(double value) { SaveNumberText("PlaysCount", value); }
double PlayerStats::WinsCount() { return LoadNumberText("WinsCount", 0); }
void PlayerStats::SetWinsCount(double value) { SaveNumberText("WinsCount", value); }

}  // namespace game
