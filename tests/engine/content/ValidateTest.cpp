/*
 * Writes small asset folders, runs engine::ValidateAssets over them and checks both results: the
 * returned number and the printed report. The report has a line for each problem and ends with a
 * summary. The returned number counts the files that have problems, not the problems, and is 0
 * when there are none. The later tests cover files that refer to each other, where one fault could
 * otherwise be told many times, and a file that cannot be opened.
 */
#include <filesystem>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Validate.h"

namespace {

using contenttest::ContentFixture;
using ::testing::HasSubstr;

// Splits at newlines. A newline at the end adds no empty line: "a\nb\n" gives two, and empty text
// gives none.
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
  // Matched in part, since the line begins with the path of the test's own folder.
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
  // Compared whole, so the summary must be the only output and end in a newline.
  EXPECT_EQ(out.str(), "3 files checked: no problems\n");
}

TEST(Validate, ShowsAProblemOnceHoweverManyFilesReferToIt) {
  ContentFixture fixture;
  fixture.Write("Palettes/Bad", R"({"class": "Palette", "fields": {"main": "red"}})");
  fixture.Write("A", R"({"class": "Tuning", "fields": {"palette": "Palettes/Bad"}})");
  fixture.Write("B", R"({"class": "Tuning", "fields": {"palette": "Palettes/Bad", "next": "A"}})");
  // C and D name the same file, which does not exist, so its absence should be told once and each
  // of them refused because of it.
  fixture.Write("C", R"({"class": "Tuning", "fields": {"next": "sounds/Gone"}})");
  fixture.Write("D", R"({"class": "Tuning", "fields": {"next": "sounds/Gone"}})");
  std::ostringstream out;

  // Five files fail with seven problems: B has two, and the missing sounds/Gone adds one of its
  // own without being among the files checked.
  EXPECT_EQ(engine::ValidateAssets(fixture.assets.Path(), out), 5);

  std::string root = fixture.assets.Path().string() + "/";
  const char* refused = "refused for the problems shown for it";
  // A cause comes ahead of the files that refer to it: Palettes/Bad before A and B, Gone before C
  // and D. Within B, next is reported before palette although the file has them the other way
  // round.
  EXPECT_THAT(Lines(out.str()),
              ::testing::ElementsAre(
                  root + "Palettes/Bad.json at /fields/main: expected a colour: \"#RRGGBB\", \"#RRGGBBAA\" or an "
                         "array of 3 or 4 numbers, got a string (\"red\")",
                  root + "A.json at /fields/palette: refers to " + root + "Palettes/Bad.json, " + refused,
                  root + "B.json at /fields/next: refers to " + root + "A.json, " + refused,
                  root + "B.json at /fields/palette: refers to " + root + "Palettes/Bad.json, " + refused,
                  root + "sounds/Gone.json: no such file (nor Gone.ogg, Gone.wav)",
                  root + "C.json at /fields/next: refers to " + root + "sounds/Gone.json, " + refused,
                  root + "D.json at /fields/next: refers to " + root + "sounds/Gone.json, " + refused,
                  "5 files checked: 7 problems in 5 files"))
      << out.str();
}

TEST(Validate, TellsACircleOnceWhicheverFileRunsIntoIt) {
  ContentFixture fixture;
  fixture.Write("B", R"({"class": "Tuning", "fields": {"next": "C"}})");
  fixture.Write("C", R"({"class": "Tuning", "fields": {"next": "B"}})");
  std::ostringstream out;
  engine::ValidateAssets(fixture.assets.Path(), out);
  std::string text = out.str();
  std::string circle = "assets refer to each other in a circle: B -> C -> B";
  ASSERT_NE(text.find(circle), std::string::npos) << text;
  // The first and the last match are at the same place only if the text occurs once.
  EXPECT_EQ(text.find(circle), text.rfind(circle)) << text;
}

TEST(Validate, NamesAFileBehindALinkLoopAndGoesOn) {
  ContentFixture fixture;
  fixture.Write("Palettes/Good", R"({"class": "Palette"})");
  // The link's target is its own name, relative to its folder, so it leads back to itself. Opening
  // it fails with the system's error for too many links, not as a missing file.
  std::filesystem::create_symlink("Loop.json", fixture.assets / "Loop.json");
  std::ostringstream out;

  EXPECT_EQ(engine::ValidateAssets(fixture.assets.Path(), out), 1);

  // The link counts as a checked file, and the good palette is still checked after the failure:
  // two files, one problem.
  EXPECT_THAT(Lines(out.str()),
              ::testing::ElementsAre(HasSubstr("Loop.json: cannot be read: Too many levels of symbolic links"),
                                     "2 files checked: 1 problem in 1 file"));
}

}  // namespace
