#pragma once

#include <concepts>
#include <type_traits>

#include "engine/core/Object.h"

namespace game {

namespace detail {

template <class T>
concept CompleteType = requires { sizeof(T); };

// An engine Object (component, scene object, asset) has an identity and no copy, so it
// travels by pointer; a pointer to const would be a second channel for the same object.
template <class T>
concept ObjectPointerPayload =
    std::is_pointer_v<T> && CompleteType<std::remove_pointer_t<T>> &&
    std::derived_from<std::remove_cv_t<std::remove_pointer_t<T>>, engine::Object> &&
    !std::is_const_v<std::remove_pointer_t<T>> && !std::is_volatile_v<std::remove_pointer_t<T>>;

template <class T>
concept ValuePayload = CompleteType<T> && !std::is_pointer_v<T> && !std::is_reference_v<T> &&
                       !std::is_const_v<T> && !std::is_volatile_v<T> &&
                       !std::derived_from<T, engine::Object> && std::copy_constructible<T>;

// One address per payload type for the whole program: an inline variable has one address in
// every file, unlike a type_info object, which some toolchains emit once per file for a type
// that file only declares.
template <class T>
inline constexpr char kChannelTag = 0;

}  // namespace detail

/// What a typed channel can carry, so that a raise and its handlers always name the same
/// channel: an engine Object as a pointer to it (`Player*`, never `const Player*` or
/// `Player`), anything else as a plain copyable value (`bool`, `Void`, `CurrencyReward`), and
/// the type complete wherever it is named. The confusable spellings do not compile.
template <class T>
concept EventPayload = detail::ObjectPointerPayload<T> || detail::ValuePayload<T>;

/// The channel of payload T, the same in every file.
using ChannelId = const void*;

template <EventPayload T>
constexpr ChannelId ChannelOf() {
  return &detail::kChannelTag<T>;
}

}  // namespace game
