#pragma once

#include <chrono>
#include <optional>

#include "engine/scene/World.h"

namespace engine {

/// The calendar time that real-time rules read (a daily reward, quests that
/// last a day or a week). It is the machine's clock unless set: from then on
/// it reads the set time plus the real time the world's frames have measured
/// since (unclamped, paused or not), so a headless run started at a chosen
/// moment moves with its simulated frames and repeats exactly. The player may turn the machine's clock back; readers must
/// expect time to go backwards.
class WallClock final : public WorldService {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  explicit WallClock(World& world);

  TimePoint Now() const;
  /// From now on Now() reads `time`, moving on with the world's real clock.
  void Set(TimePoint time);
  /// Moves a set clock (or the machine's, by an offset) by `by`; negative goes back.
  void Advance(std::chrono::milliseconds by);
  /// Back to the machine's clock.
  void UseSystemClock();
  bool IsSet() const { return _setAt.has_value(); }

 private:
  double WorldSeconds() const;

  const World& _world;
  std::optional<TimePoint> _setAt;
  double _worldSecondsAtSet = 0;
  std::chrono::milliseconds _systemOffset{0};
};

}  // namespace engine
