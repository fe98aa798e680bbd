#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"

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

// Writes `broken` (a template with a required field of the component at `componentPointer`
// taken out) as the asset `asset` under `assets`, and expects loading it to be refused naming
// that component's place, the field and its class.
inline void ExpectRefusedAtLoad(engine::ResourceStore& store, const std::filesystem::path& assets,
                                const nlohmann::json& broken, const std::string& asset,
                                const std::string& componentPointer, const std::string& field,
                                const std::string& className) {
  std::filesystem::create_directories((assets / asset).parent_path());
  std::ofstream(assets / (asset + ".json")) << broken.dump();
  try {
    store.Load(asset);
    ADD_FAILURE() << asset << " loaded without complaint";
  } catch (const engine::ContentError& e) {
    EXPECT_EQ(e.First().pointer, componentPointer + "/fields");
    EXPECT_THAT(e.First().reason, testing::HasSubstr("required field '" + field + "' of " + className + " is not set"));
  }
}

}  // namespace gametest
