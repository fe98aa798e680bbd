#pragma once

namespace game {

/// The index an upgrade holder stores when asked to move to `value` on a ladder of `count`
/// entries. Not looped: `value` limited to the ladder. Looped: `value` wrapped modulo
/// count − 1, so the cycle runs through entries 0 … count − 2 and the last entry is never
/// current (a looped ladder needs two entries; with fewer it stays at 0).
int StoreUpgradeIndex(int value, int count, bool looped);

}  // namespace game
