/*
 * Gives one float interface to a record that keeps its readings either as ints or as floats. Each
 * getter and setter passes a pair of member pointers to Read or Write, which pick one by Type.
 * GetValue adds the choice of reading on top of the getters. Int readings are rounded and clamped
 * on the way in.
 */
#include "game/meta/tracking/VariableData.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace game {
namespace {

using IntField = std::int32_t VariableData::*;
using FloatField = float VariableData::*;

// Nearest whole number, saturated: a float beyond the int range has no int value.
std::int32_t ToInt(float value) {
  // NaN would fail both range tests below and reach the cast, whose result is then undefined.
  if (std::isnan(value)) return 0;
  // The limits are doubles because a float cannot hold 2147483647 exactly; it would become
  // 2147483648.
  constexpr double kMin = std::numeric_limits<std::int32_t>::min();
  constexpr double kMax = std::numeric_limits<std::int32_t>::max();
  // Halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3.
  const double rounded = std::round(static_cast<double>(value));
  if (rounded <= kMin) return std::numeric_limits<std::int32_t>::min();
  // Clamps before the cast: 3e9 is stored as 2147483647 instead of overflowing.
  if (rounded >= kMax) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(rounded);
}

[[noreturn]] void ThrowBadType(TrackingVariableType type) {
  throw std::out_of_range("Type: " + std::to_string(static_cast<int>(type)) + " is neither Int nor Float");
}

float Read(const VariableData& data, IntField intField, FloatField floatField) {
  switch (data.Type) {
    case TrackingVariableType::Int:
      // A float is exact for whole numbers only up to 16777216, so a stored 16777217 reads as
      // 16777216. Reading a large count and writing it back can therefore change it.
      return static_cast<float>(data.*intField);
    case TrackingVariableType::Float:
      return data.*floatField;
  }
  // Reached only when Type holds a number outside the enum, as a cast can produce.
  ThrowBadType(data.Type);
}

// Changes only the field of the group Type names; the other group's field keeps its old value, and
// a bad Type throws before anything is written.
void Write(VariableData& data, IntField intField, FloatField floatField, float value) {
  switch (data.Type) {
    case TrackingVariableType::Int:
      data.*intField = ToInt(value);
      return;
    case TrackingVariableType::Float:
      data.*floatField = value;
      return;
  }
  ThrowBadType(data.Type);
}

}  // namespace

float VariableData::MaxValue() const { return Read(*this, &VariableData::MaxIntValue, &VariableData::MaxFloatValue); }
float VariableData::CurrentValue() const {
  return Read(*this, &VariableData::CurrentIntValue, &VariableData::CurrentFloatValue);
}
float VariableData::AddValue() const { return Read(*this, &VariableData::AddIntValue, &VariableData::AddFloatValue); }
float VariableData::ReducedValue() const {
  return Read(*this, &VariableData::ReducedIntValue, &VariableData::ReducedFloatValue);
}

void VariableData::SetMaxValue(float value) {
  Write(*this, &VariableData::MaxIntValue, &VariableData::MaxFloatValue, value);
}
void VariableData::SetCurrentValue(float value) {
  Write(*this, &VariableData::CurrentIntValue, &VariableData::CurrentFloatValue, value);
}
void VariableData::SetAddValue(float value) {
  Write(*this, &VariableData::AddIntValue, &VariableData::AddFloatValue, value);
}
void VariableData::SetReducedValue(float value) {
  Write(*this, &VariableData::ReducedIntValue, &VariableData::ReducedFloatValue, value);
}

// Two choices are made in turn: trackingType picks the reading here, then Type picks the int or
// float field inside the getter. Added on an Int record thus returns AddIntValue as a float, and
// either choice can throw.
float VariableData::GetValue(TrackingType trackingType) const {
  switch (trackingType) {
    case TrackingType::Max:
      return MaxValue();
    case TrackingType::Current:
      return CurrentValue();
    case TrackingType::Added:
      return AddValue();
    case TrackingType::Reduced:
      return ReducedValue();
  }
  throw std::out_of_range("trackingType: " + std::to_string(static_cast<int>(trackingType)) +
                          " is none of Max, Current, Added, Reduced");
}

}  // namespace game
