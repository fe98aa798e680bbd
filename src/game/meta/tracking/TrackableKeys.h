#pragma once

#include <set>
#include <string>
#include <string_view>

namespace game {

/// The keys game code reports to the variable tracker. Content that names a tracked variable
/// (a quest's measure) is checked against them: a key nothing reports would never change.
/// Each reporter registers its key beside the constant that names it:
///   SE_TRACKABLE(LevelManager::PASSED_LEVELS_KEY);
class TrackableKeys {
 public:
  TrackableKeys() = delete;

  static bool IsTracked(std::string_view key);
  static const std::set<std::string, std::less<>>& All();

  struct Registration {
    explicit Registration(std::string_view key);
  };
};

}  // namespace game

#define SE_TRACKABLE_CONCAT_(a, b) a##b
#define SE_TRACKABLE_CONCAT(a, b) SE_TRACKABLE_CONCAT_(a, b)
#define SE_TRACKABLE(key) \
  static const ::game::TrackableKeys::Registration SE_TRACKABLE_CONCAT(seTrackableKey_, __LINE__) { key }
