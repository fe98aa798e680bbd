/*
 * Stores the fields a class declares, words the refusal of a value of the wrong kind, and owns the
 * kinds that fields point to. A Field holds a plain pointer to its kind, which relies on KeepKind
 * never releasing one while the program runs.
 */
#include "engine/content/Fields.h"

#include <stdexcept>

#include <fmt/format.h>

#include "engine/content/detail/ReadContext.h"
#include "engine/content/detail/ValueType.h"

namespace engine {

void FieldSet::Add(std::string name, const ValueType& type, std::unique_ptr<FieldAccess> access,
                   bool (*isEmpty)(const void*)) {
  // Names are unique within one set only; a base class has its own set, which is not searched
  // here.
  if (Find(name)) throw std::logic_error("field '" + name + "' is declared twice");
  _fields.push_back({std::move(name), &type, std::move(access), isEmpty});
}

const Field* FieldSet::Find(std::string_view name) const {
  for (const Field& field : _fields) {
    if (field.name == name) return &field;
  }
  return nullptr;
}

std::string DescribeJson(const Json& json) {
  constexpr std::size_t kShown = 40;
  switch (json.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return json.get<bool>() ? "true" : "false";
    case Json::value_t::string: {
      const auto& text = json.get_ref<const std::string&>();
      // Long text is cut so that the message stays short: 41 bytes show the first 40 and "...".
      return text.size() <= kShown ? fmt::format("a string (\"{}\")", text)
                                   : fmt::format("a string (\"{}...\")", text.substr(0, kShown));
    }
    case Json::value_t::array:
      return fmt::format("an array of {}", json.size());
    case Json::value_t::object:
      return "an object";
    default:
      return fmt::format("the number {}", json.dump());
  }
}

void FailExpected(const ValueType& type, const Json& json, ReadContext& context) {
  context.Fail(fmt::format("expected {}, got {}", type.Expected(), DescribeJson(json)));
}

const ValueType& KeepKind(std::unique_ptr<ValueType> kind) {
  // Growth moves the unique_ptrs, not the kinds they own, so references returned earlier stay
  // valid.
  static std::vector<std::unique_ptr<ValueType>> kinds;
  return *kinds.emplace_back(std::move(kind));
}

}  // namespace engine
