#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Splits the stringised member list of SE_ENUM ("A, B, C") into names.
// Members are numbered from 0 in declaration order; explicit values are refused.
std::vector<std::string> SplitEnumMemberNames(std::string_view list);

}  // namespace engine

// Declares `enum class Name : int { members... }` together with the names of
// its members, which the event bus uses as keys and content files use as
// values. Members take the values 0, 1, 2, ... in order.
#define SE_ENUM(Name, ...)                                                        \
  enum class Name : int { __VA_ARGS__ };                                           \
  inline std::span<const std::string> EnumMemberNames(Name) {                      \
    static const std::vector<std::string> names =                                  \
        ::engine::SplitEnumMemberNames(#__VA_ARGS__);                              \
    return names;                                                                  \
  }                                                                                \
  /* unused in some files: clang warns of that within an anonymous namespace */ \
  [[maybe_unused]] inline constexpr std::string_view EnumTypeName(Name) { return #Name; }

namespace engine {

template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumMemberNames(e) } -> std::convertible_to<std::span<const std::string>>;
};

// The declared identifier of an enumeration member ("Restart"); empty for a
// value outside the declared members.
template <NamedEnum E>
std::string_view EnumName(E value) {
  auto names = EnumMemberNames(E{});
  auto index = static_cast<std::size_t>(value);
  return index < names.size() ? std::string_view(names[index]) : std::string_view();
}

template <NamedEnum E>
std::optional<E> EnumFromName(std::string_view name) {
  auto names = EnumMemberNames(E{});
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (names[i] == name) return static_cast<E>(i);
  }
  return std::nullopt;
}

}  // namespace engine
