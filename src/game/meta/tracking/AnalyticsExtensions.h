#pragma once

#include <string>
#include <string_view>

#include "engine/content/ClassRegistry.h"

namespace game {

/// Keys for tracking a member of a class: the class's full name, ".", the member's name.
struct AnalyticsExtensions {
  AnalyticsExtensions() = delete;

  /// T must be registered for content, which knows its full name.
  template <class T>
  static std::string GetMemberKey(std::string_view memberName) {
    return engine::ClassRegistry::Of<T>().FullName() + "." + std::string(memberName);
  }
  template <class T>
  static std::string GetMemberKey(const T& /*ignored*/, std::string_view memberName) {
    return GetMemberKey<T>(memberName);
  }
};

}  // namespace game
