#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Component;

/// Which per-frame hooks (FixedUpdate, Update, LateUpdate) a component class
/// overrides, read from the class itself. A class that overrides none costs
/// the frame nothing; an override that calls an inherited default keeps its
/// calls, since nothing is learnt from the call.
class FrameHooks {
 public:
  enum : std::uint8_t { Fixed = 1u << 0, Frame = 1u << 1, Late = 1u << 2, All = Fixed | Frame | Late };

  template <class T>
  static constexpr std::uint8_t Of() {
    static_assert(std::is_base_of_v<Component, T>);
    return static_cast<std::uint8_t>((OverridesFixedUpdate<T>() ? Fixed : 0) | (OverridesUpdate<T>() ? Frame : 0) |
                                     (OverridesLateUpdate<T>() ? Late : 0));
  }

  /// Remembers T's hooks for components made without their class at hand
  /// (content builds them from a registry of classes).
  template <class T>
  static void Remember() {
    static_assert(std::is_base_of_v<Component, T>);
    Record(typeid(T), Of<T>());
  }
  /// The hooks remembered for the class of `component`; all of them for a
  /// class never remembered, which is never wrong, only slower.
  static std::uint8_t Find(const Component& component);

 private:
  static void Record(const std::type_info& type, std::uint8_t hooks);

  // &T::Update names Component's own default only when no class from T up
  // declares one. A declaration this class cannot reach (protected or private
  // in a class derived from Component) is an override as well.
  using Hook = void (Component::*)();
  template <class T>
  static constexpr bool OverridesFixedUpdate() {
    if constexpr (requires { &T::FixedUpdate; }) return !std::is_same_v<decltype(&T::FixedUpdate), Hook>;
    return true;
  }
  template <class T>
  static constexpr bool OverridesUpdate() {
    if constexpr (requires { &T::Update; }) return !std::is_same_v<decltype(&T::Update), Hook>;
    return true;
  }
  template <class T>
  static constexpr bool OverridesLateUpdate() {
    if constexpr (requires { &T::LateUpdate; }) return !std::is_same_v<decltype(&T::LateUpdate), Hook>;
    return true;
  }
};

}  // namespace engine
