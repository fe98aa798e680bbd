#pragma once

#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Enum.h"

namespace game {

SE_ENUM(TrackingVariableType, Int, Float)

/// Which reading of a tracked variable a quest or an unlock condition compares.
SE_ENUM(TrackingType, Max, Current, Added, Reduced)

/// The running statistics of one tracked variable, saved as a record under
/// "Analytics." + Key. Only the group of fields that `Type` names is in use.
struct VariableData {
  std::string Key;
  TrackingVariableType Type = TrackingVariableType::Int;
  std::int32_t MaxIntValue = 0;
  std::int32_t CurrentIntValue = 0;
  std::int32_t AddIntValue = 0;
  /// Every decrease summed as a positive amount.
  std::int32_t ReducedIntValue = 0;
  float MaxFloatValue = 0;
  float CurrentFloatValue = 0;
  float AddFloatValue = 0;
  float ReducedFloatValue = 0;

  /// The readings of the group `Type` names; std::out_of_range for a Type
  /// that is neither Int nor Float. Writing an int reading rounds to the
  /// nearest whole number the field can hold.
  float MaxValue() const;
  float CurrentValue() const;
  float AddValue() const;
  float ReducedValue() const;
  void SetMaxValue(float value);
  void SetCurrentValue(float value);
  void SetAddValue(float value);
  void SetReducedValue(float value);

  /// The reading `trackingType` names; std::out_of_range for any other value.
  float GetValue(TrackingType trackingType) const;

  bool operator==(const VariableData&) const = default;
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(VariableData, Key, Type, MaxIntValue, CurrentIntValue, AddIntValue,
                                                ReducedIntValue, MaxFloatValue, CurrentFloatValue, AddFloatValue,
                                                ReducedFloatValue)

}  // namespace game
