#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Validate.h"

namespace {

using contenttest::ContentFixture;
using ::testing::HasSubstr;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Validate, ReportsEachProblemWithFileAndPointerAndFails) {
  ContentFixture fixture;
  fixture.Write("Palettes/Good", R"({"class": "Palette", "fields": {"main": "#336699"}})");
  fixture.Write("scenes/Bad", R"({"objects": [{"components": [{"class": "Link", "fields": {"value": "one"}}]}]})");
  std::ostringstream out;

  EXPECT_EQ(engine::ValidateAssets(fixture.assets.Path(), out), 1);

  auto lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 2u) << out.str();
  EXPECT_THAT(lines[0], HasSubstr("scenes/Bad.json at /objects/0/components/0/fields/value: expected a whole number"));
  EXPECT_EQ(lines[1], "2 files checked: 1 problem in 1 file");
}

TEST(Validate, PassesAFolderWithoutProblems) {
  ContentFixture fixture;
  fixture.Write("Palettes/Good", R"({"class": "Palette"})");
  fixture.Write("Prefabs/Thing", R"({"template": {"components": [{"class": "Link"}]}})");
  fixture.Write("scenes/Main", R"({"objects": [{"name": "a"}]})");
  std::ostringstream out;
  EXPECT_EQ(engine::ValidateAssets(fixture.assets.Path(), out), 0);
  EXPECT_EQ(out.str(), "3 files checked: no problems\n");
}

}  // namespace
