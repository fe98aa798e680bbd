/*
 * Runs the asset validation with the visual variant check added and reads its report. The fixture
 * writes a small asset folder in SetUp; each test may add a config, then calls Validate, which
 * writes the Gunner template, validates the folder and hands back the failure count and the text.
 * The tests compare exact counts as well as messages, so an additional, unrelated failure in the
 * fixture's assets would break them too.
 */
#include <sstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/Validate.h"
#include "game/levels/visuals/VisualsContentCheck.h"

namespace gametest {
namespace {

using testing::HasSubstr;

// Two variants, A and B (the start), and a template dressing its body in `materials`.
class VisualsCheck : public testing::Test, public contenttest::ContentFixture {
 protected:
  void SetUp() override {
    for (const char* name : {"A", "B"}) {
      Write(std::string("Visuals/") + name, R"({"class": "VisualData"})");
      Write(std::string("materials/") + name, R"({"class": "Material"})");
    }
    // B is left out of the cycle and named only as the start. A renderer without a material for B
    // must still fail, so this setup shows that the check covers the start as well as the cycle.
    Write("Configs/VisualConfig",
          R"({"class": "VisualConfig", "fields": {"_allVisualVatiantsInGame": ["Visuals/A"], "_selectedFromStart": "Visuals/B"}})");
  }

  // The text in extra is pasted right after the dressing component, so it has to begin with a
  // comma. What it adds becomes component 2 of the body, which is where the /components/2 paths in
  // the reports come from. Returns the number of failures and puts the report in out.
  int Validate(const std::string& materials, std::string& out, const std::string& extra = "") {
    Write("Prefabs/Gunner", R"({"template": {"name": "Gunner", "children": [{"name": "Body", "id": "bodyObject", "components": [
        {"class": "MeshRenderer", "id": "body"},
        {"class": "MaterialByVisualVariant", "fields": {"AttachedRenderer": "body", "Materials": )" +
                                materials + "}}" + extra + "]}]}}");
    std::ostringstream report;
    const int failures = engine::ValidateAssets(assets.Path(), report, {game::CheckVisualVariants});
    out = report.str();
    return failures;
  }
};

TEST_F(VisualsCheck, PassesARendererWithAMaterialForEveryVariant) {
  std::string out;
  EXPECT_EQ(Validate(R"([{"Visual": "Visuals/A", "Material": "materials/A"}, {"Visual": "Visuals/B", "Material": "materials/B"}])",
                     out),
            0)
      << out;
}

TEST_F(VisualsCheck, NamesTheFileAndFieldOfARendererLackingAVariant) {
  std::string out;
  EXPECT_EQ(Validate(R"([{"Visual": "Visuals/A", "Material": "materials/A"}])", out), 1) << out;
  EXPECT_THAT(out, HasSubstr("Gunner.json at /template/children/0/components/1/fields/Materials")) << out;
  EXPECT_THAT(out, HasSubstr("no material for the visual variant Visuals/B")) << out;
}

// Walked for components wherever they sit, a file nested deep enough to exhaust the stack is
// left to the file checks, which refuse it.
TEST_F(VisualsCheck, LeavesAFileNestedTooDeepToTheFileChecks) {
  Write("Configs/Deep", R"({"class": "VisualConfig", "fields": {"x": )" + std::string(200'000, '[') +
                            std::string(200'000, ']') + "}}");
  std::string out;
  const std::string all = R"([{"Visual": "Visuals/A", "Material": "materials/A"}, {"Visual": "Visuals/B", "Material": "materials/B"}])";
  // The 200,000 levels are far past the limit of 128. A count of exactly 1 shows that the variant
  // check adds no failure of its own for the file.
  EXPECT_EQ(Validate(all, out), 1) << out;
  EXPECT_THAT(out, HasSubstr("Deep.json at /fields/x/0/0")) << out;
  EXPECT_THAT(out, HasSubstr("arrays and objects nest deeper than 128 levels")) << out;
}

TEST_F(VisualsCheck, RefusesLevelCountsBelowOne) {
  Write("Configs/NextVisualByLevelsConfig", R"({"class": "NextVisualByLevelsConfig", "fields": {"LevelsCountForNewVisual": 0}})");
  std::string out;
  const std::string all = R"([{"Visual": "Visuals/A", "Material": "materials/A"}, {"Visual": "Visuals/B", "Material": "materials/B"}])";
  // One failure for the config and one for the bar. Both counts are 0 and so agree with each
  // other; only the lower bound is broken.
  EXPECT_EQ(Validate(all, out, R"(, {"class": "LevelPassedProgressBar", "fields": {"Root": {"class": "TransformRoot", "fields": {"_root": "bodyObject"}}, "LevelCountToNextVisual": 0}})"), 2)
      << out;
  EXPECT_THAT(out, HasSubstr("NextVisualByLevelsConfig.json at /fields/LevelsCountForNewVisual: below 1")) << out;
  EXPECT_THAT(out, HasSubstr("/components/2/fields/LevelCountToNextVisual: below 1")) << out;
}

TEST_F(VisualsCheck, RefusesABarThatCountsOtherLevelsThanTheVariantsLast) {
  Write("Configs/NextVisualByLevelsConfig", R"({"class": "NextVisualByLevelsConfig", "fields": {"LevelsCountForNewVisual": 5}})");
  std::string out;
  const std::string all = R"([{"Visual": "Visuals/A", "Material": "materials/A"}, {"Visual": "Visuals/B", "Material": "materials/B"}])";
  // The bar leaves LevelCountToNextVisual out, yet the report says 10: a field missing from the
  // file is checked with its default value. That default differs from the 5 in the config, which
  // is the one failure expected.
  EXPECT_EQ(Validate(all, out, R"(, {"class": "LevelPassedProgressBar", "fields": {"Root": {"class": "TransformRoot", "fields": {"_root": "bodyObject"}}}})"), 1)
      << out;
  EXPECT_THAT(out, HasSubstr("/components/2/fields/LevelCountToNextVisual: counts 10 levels to the next variant, but "
                             "Configs/NextVisualByLevelsConfig changes it every 5"))
      << out;
}

}  // namespace
}  // namespace gametest
