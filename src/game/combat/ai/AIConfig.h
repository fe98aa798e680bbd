#pragma once

#include "game/core/config/ObjectConfigOf.h"

namespace game {

/// Tuning shared by every enemy: how long a corpse lies, when it counts as still, and how it
/// sinks out of sight before going back to its pool.
class AIConfig final : public ObjectConfigOf<AIConfig> {
 public:
  float CorpseTime() const { return _corpseTime; }
  float MinVelocity() const { return _minVelocity; }
  float DisposeYPoint() const { return _disposeYPoint; }
  /// Seconds.
  float DisposeTime() const { return static_cast<float>(_disposeTimeInMilisecond) / 1000.0f; }

  static void DeclareFields(engine::FieldList<AIConfig>& fields);

 private:
  float _corpseTime = 2.0f;
  float _minVelocity = 0.1f;
  float _disposeYPoint = -2.0f;
  int _disposeTimeInMilisecond = 1500;
};

}  // namespace game
