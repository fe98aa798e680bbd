/*
 * Holds the one set of tracked keys, filled by registrations and read by the checks.
 */
#include "game/meta/tracking/TrackableKeys.h"

namespace game {
namespace {

// Built on first use, because registrations are static objects in other source files and may run
// before a plain global set here is constructed.
std::set<std::string, std::less<>>& Keys() {
  static std::set<std::string, std::less<>> keys;
  return keys;
}

}  // namespace

bool TrackableKeys::IsTracked(std::string_view key) { return Keys().find(key) != Keys().end(); }

const std::set<std::string, std::less<>>& TrackableKeys::All() { return Keys(); }

// Registering a key twice leaves one entry.
TrackableKeys::Registration::Registration(std::string_view key) { Keys().emplace(key); }

}  // namespace game
