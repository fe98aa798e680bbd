#pragma once

#include <concepts>
#include <type_traits>

namespace game {

namespace detail {

template <class T>
concept CompleteType = requires { sizeof(T); };

// A thing with an identity (an engine Object, a transform: anything that cannot be copied)
// travels by pointer; a pointer to const would be a second channel for the same thing.
template <class T>
concept IdentityPointerPayload =
    std::is_pointer_v<T> && std::is_class_v<std::remove_pointer_t<T>> && CompleteType<std::remove_pointer_t<T>> &&
    !std::is_const_v<std::remove_pointer_t<T>> && !std::is_volatile_v<std::remove_pointer_t<T>> &&
    !std::copy_constructible<std::remove_pointer_t<T>>;

template <class T>
concept ValuePayload = CompleteType<T> && !std::is_pointer_v<T> && !std::is_reference_v<T> &&
                       !std::is_const_v<T> && !std::is_volatile_v<T> && std::copy_constructible<T>;

// One address per payload type for the whole program: an inline variable has one address in
// every file, unlike a type_info object, which some toolchains emit once per file for a type
// that file only declares.
template <class T>
inline constexpr char kChannelTag = 0;

}  // namespace detail

/// What a typed channel can carry, so that a raise and its handlers always name the same
/// channel: a thing that cannot be copied (an engine Object, a transform) as a pointer to it
/// (`Player*`, never `const Player*`), a copyable value by value (`bool`, `Void`,
/// `CurrencyReward`, never `CurrencyReward*`), and the type complete wherever it is named.
/// The confusable spellings do not compile.
template <class T>
concept EventPayload = detail::IdentityPointerPayload<T> || detail::ValuePayload<T>;

/// The channel of payload T, the same in every file.
using ChannelId = const void*;

template <EventPayload T>
constexpr ChannelId ChannelOf() {
  return &detail::kChannelTag<T>;
}

}  // namespace game
