#pragma once

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/content/Fields.h"

// The JSON side of field kinds; included by the content layer's sources only.

namespace engine {

using Json = nlohmann::json;

class ReadContext;
class CopyContext;
class Object;

class ValueType {
 public:
  virtual ~ValueType() = default;
  /// What content must hold here, for messages: "a number", "one of Taps, UpDownSwipe".
  virtual std::string Expected() const = 0;
  /// Sets `value` from `json`; bad content fails through the context.
  virtual void Read(void* value, const Json& json, ReadContext& context) const = 0;
  /// Copies a value for a template copy; references into the copied tree are remapped.
  virtual void Copy(void* to, const void* from, const CopyContext& context) const = 0;
};

/// A reference to an object or component inside the same file, resolved once
/// the whole file was read.
class ReferenceType : public ValueType {
 public:
  /// Points `slot` at `target` (an object or a component of the file); the
  /// reason when `target` does not fit, else empty.
  virtual std::string Resolve(void* slot, Object& target) const = 0;
};

/// A kind held by value: copies are plain assignments.
template <class V>
class PlainType : public ValueType {
 public:
  void Copy(void* to, const void* from, const CopyContext&) const override {
    *static_cast<V*>(to) = *static_cast<const V*>(from);
  }
};

/// For messages: `a string ("fast")`, `an array of 2`, `null`.
std::string DescribeJson(const Json& json);

/// Refuses `json` for not being what `type` expects.
[[noreturn]] void FailExpected(const ValueType& type, const Json& json, ReadContext& context);

/// The one instance of a kind that needs no arguments.
template <class K>
const ValueType& Lasting() {
  static const K kind;
  return kind;
}

/// Keeps a kind made at run time for the rest of the process.
const ValueType& KeepKind(std::unique_ptr<ValueType> kind);

}  // namespace engine
