#pragma once

namespace game {

struct QuestData;

/// When a quest expires. A value chosen per quest in content; the counting state lives in each
/// active quest's record, so one quest asset may be active more than once.
class ILifeTime {
 public:
  virtual ~ILifeTime() = default;

  /// The quest expires at 1 or more.
  virtual float Progress(const QuestData& record) const = 0;

 protected:
  ILifeTime() = default;
  ILifeTime(const ILifeTime&) = default;
  ILifeTime& operator=(const ILifeTime&) = default;
};

}  // namespace game
