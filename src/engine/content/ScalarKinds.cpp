// Kinds of single values: bool, whole and real numbers, text, enums.

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/ValueType.h"

namespace engine::content_kinds {
namespace {

class BoolType final : public PlainType<bool> {
 public:
  std::string Expected() const override { return "true or false"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (!json.is_boolean()) FailExpected(*this, json, context);
    *static_cast<bool*>(value) = json.get<bool>();
  }
};

template <class I>
class IntegerType final : public PlainType<I> {
 public:
  std::string Expected() const override { return "a whole number"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    // nlohmann counts 3 as an integer but 3.0 and 1e2 as floats, so those two are refused even
    // though their values are whole.
    if (!json.is_number_integer()) FailExpected(*this, json, context);
    // Unsigned values are compared as 64-bit unsigned numbers: 18446744073709551615 taken as int64
    // would become -1 and pass, but here it exceeds the limit and fails. For int32, -3000000000
    // takes the signed branch and is refused.
    bool fits = json.is_number_unsigned()
                    ? json.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<I>::max())
                    : json.get<std::int64_t>() >= std::numeric_limits<I>::min() &&
                          json.get<std::int64_t>() <= std::numeric_limits<I>::max();
    if (!fits) context.Fail(fmt::format("{} is out of range for {}", json.dump(), sizeof(I) == 4 ? "int" : "int64"));
    *static_cast<I*>(value) = json.get<I>();
  }
};

template <class F>
class RealType final : public PlainType<F> {
 public:
  std::string Expected() const override { return "a number"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (!json.is_number()) FailExpected(*this, json, context);
    double number = json.get<double>();
    // Tested before narrowing, since casting a double beyond the range of float is undefined: 1e39
    // fails against about 3.4e38. lowest() is the most negative value; min() would be the smallest
    // positive one.
    if (number > std::numeric_limits<F>::max() || number < std::numeric_limits<F>::lowest()) {
      context.Fail(fmt::format("{} is out of range", json.dump()));
    }
    *static_cast<F*>(value) = static_cast<F>(number);
  }
};

class StringType final : public PlainType<std::string> {
 public:
  std::string Expected() const override { return "a string"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (!json.is_string()) FailExpected(*this, json, context);
    *static_cast<std::string*>(value) = json.get<std::string>();
  }
};

// Writes the position of the name as an int: with members Low and High, "High" stores 1.
// Enumerators must therefore count from 0 in the order of the names, and the target must be an int
// in memory.
class EnumType final : public PlainType<int> {
 public:
  EnumType(std::string_view typeName, std::span<const std::string> members)
      : _typeName(typeName), _members(members) {}
  std::string Expected() const override {
    return fmt::format("one of {} ({})", fmt::join(_members, ", "), _typeName);
  }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (json.is_string()) {
      const auto& name = json.get_ref<const std::string&>();
      for (std::size_t i = 0; i < _members.size(); ++i) {
        if (_members[i] == name) {
          *static_cast<int*>(value) = static_cast<int>(i);
          return;
        }
      }
    }
    // Reached by values that are not strings, numbers included, and by names that match no member;
    // the comparison is exact, so case matters.
    FailExpected(*this, json, context);
  }

 private:
  std::string _typeName;
  // A view, not a copy: the caller's strings must outlive this kind.
  std::span<const std::string> _members;
};

// std::vector<bool> has no addressable elements, so it gets a kind of its own.
class BoolVectorType final : public PlainType<std::vector<bool>> {
 public:
  std::string Expected() const override { return "an array of true or false"; }
  void Read(void* value, const Json& json, ReadContext& context) const override {
    if (!json.is_array()) FailExpected(*this, json, context);
    // Collected aside and moved in at the end, so a bad element leaves the target as it was.
    std::vector<bool> values;
    for (std::size_t i = 0; i < json.size(); ++i) {
      auto at = context.Enter(i);
      // Bool() supplies the wording, so the message asks for true or false at this index, not for
      // an array.
      if (!json[i].is_boolean()) FailExpected(Bool(), json[i], context);
      values.push_back(json[i].get<bool>());
    }
    *static_cast<std::vector<bool>*>(value) = std::move(values);
  }
};

}  // namespace

const ValueType& Bool() { return Lasting<BoolType>(); }

const ValueType& Int() { return Lasting<IntegerType<std::int32_t>>(); }

const ValueType& Int64() { return Lasting<IntegerType<std::int64_t>>(); }

const ValueType& Float() { return Lasting<RealType<float>>(); }

const ValueType& Double() { return Lasting<RealType<double>>(); }

const ValueType& String() { return Lasting<StringType>(); }

const ValueType& BoolVector() { return Lasting<BoolVectorType>(); }

// Builds a new EnumType on each call and hands it to KeepKind, so callers get a reference and own
// nothing.
const ValueType& MakeEnum(std::string_view typeName, std::span<const std::string> memberNames) {
  return KeepKind(std::make_unique<EnumType>(typeName, memberNames));
}

}  // namespace engine::content_kinds
