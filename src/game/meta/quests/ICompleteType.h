#pragma once

namespace game {

struct VariableData;

/// How a quest measures its progress on its tracked variable: `start` is the variable's record
/// when the quest was issued, `current` its record now. A value chosen per quest in content.
class ICompleteType {
 public:
  virtual ~ICompleteType() = default;

  virtual float TargetScore() const = 0;
  virtual float StartValue(const VariableData& start, const VariableData& current) const = 0;
  virtual float Value(const VariableData& start, const VariableData& current) const = 0;
  /// The quest is complete at 1 or more.
  virtual float Progress(const VariableData& start, const VariableData& current) const = 0;

 protected:
  ICompleteType() = default;
  ICompleteType(const ICompleteType&) = default;
  ICompleteType& operator=(const ICompleteType&) = default;
};

}  // namespace game
