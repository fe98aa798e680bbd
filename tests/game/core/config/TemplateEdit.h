#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace gametest {

// The first component of class `className` in the template object `object` or below it, depth
// first; its JSON pointer is appended to `pointer`. A null value when there is none.
inline nlohmann::json& ComponentOf(nlohmann::json& object, const std::string& className, std::string& pointer) {
  auto& components = object["components"];
  for (std::size_t i = 0; i < components.size(); ++i) {
    if (components[i]["class"] == className) {
      pointer += "/components/" + std::to_string(i);
      return components[i];
    }
  }
  auto& children = object["children"];
  for (std::size_t i = 0; i < children.size(); ++i) {
    std::string deeper = pointer + "/children/" + std::to_string(i);
    nlohmann::json& found = ComponentOf(children[i], className, deeper);
    if (!found.is_null()) {
      pointer = deeper;
      return found;
    }
  }
  static nlohmann::json none;
  return none;
}

}  // namespace gametest
