/*
 * Loads a save configuration from content with its backend set to null, left out or named, and
 * checks that it ends with a usable backend or with an error pointing at the field.
 */
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFixture.h"
#include "game/persistence/SaveConfig.h"
#include "game/persistence/StoreSavingType.h"

namespace {

// The game saves through the backend without a check, so content may replace it but never clear it.
struct BackendCase {
  // Becomes part of the test's name, so it must be unique and made of characters allowed there.
  const char* name;
  std::string fields;
  std::string pointer;  // empty: loads
};

// Leaving the field out keeps the built-in backend, whereas an explicit null is refused.
const BackendCase kCases[] = {
    {"SetToNull", R"({"SavingBackend": null})", "/fields/SavingBackend"},
    {"LeftOut", "{}", ""},
    {"Named", R"({"SavingBackend": {"class": "StoreSavingType"}})", ""},
};

class SaveConfigBackend : public ::testing::TestWithParam<BackendCase> {};

TEST_P(SaveConfigBackend, IsNeverLeftEmpty) {
  const BackendCase& c = GetParam();
  contenttest::ContentFixture fixture;
  fixture.Write("Configs/SaveConfig", R"({"class": "SaveConfig", "fields": )" + c.fields + "}");
  try {
    auto& config = dynamic_cast<game::SaveConfig&>(fixture.store.Load("Configs/SaveConfig"));
    // Reached only when loading succeeded, so a case that expects an error fails here.
    EXPECT_TRUE(c.pointer.empty()) << "loaded without complaint";
    EXPECT_NE(dynamic_cast<game::StoreSavingType*>(&config.SavingBackend()), nullptr);
  } catch (const engine::ContentError& e) {
    // A case that should load has no pointer to match, so an unexpected error fails here.
    EXPECT_EQ(e.First().pointer, c.pointer) << e.what();
    EXPECT_THAT(e.First().reason, ::testing::HasSubstr("SavingBackend is required and cannot be null"));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, SaveConfigBackend, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
