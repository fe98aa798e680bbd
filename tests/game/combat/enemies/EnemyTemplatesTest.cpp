/*
 * Takes one reference out of a copy of a shipped enemy template and expects the load to fail with
 * a message that leads to the gap. Each case parses the template, erases one field of one
 * component, and fills a temporary asset folder with what the template needs. The folders have to
 * be copied before the load, or it could fail for another reason.
 */
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "game/core/config/ConfigFixture.h"
#include "game/core/config/TemplateEdit.h"

namespace gametest {
namespace {

using testing::HasSubstr;

// A shipped enemy template with one required reference taken out must be refused at load,
// naming the class, the place of the object in the file, and the field.
struct MissingCase {
  // Becomes the test's name suffix, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // Relative to the asset folder and without ".json", which the test appends.
  const char* prefab;
  const char* component;
  const char* field;
};

class EnemyTemplateMissing : public testing::TestWithParam<MissingCase> {};

TEST_P(EnemyTemplateMissing, FailsAtLoadNamingClassObjectAndField) {
  const MissingCase& c = GetParam();
  ConfigFixture content;
  nlohmann::json prefab = nlohmann::json::parse(
      std::ifstream(std::filesystem::path(SE_ASSETS_DIR) / (std::string(c.prefab) + ".json")));
  // Starts at the template's root, goes through ComponentOf, and is then the place the refusal is
  // expected to name.
  std::string pointer = "/template";
  nlohmann::json& component = ComponentOf(prefab["template"], c.component, pointer);
  // Stops here if the component was not found; erasing a key from a null JSON value would throw
  // instead.
  ASSERT_FALSE(component.is_null()) << c.component;
  // Erasing an absent key does nothing and reports no error, so a field renamed in the template
  // must be renamed in the cases too.
  component["fields"].erase(c.field);
  // What the templates refer to, beside the broken copy.
  for (const char* folder : {"Animations", "materials", "Currencies"}) {
    std::filesystem::copy(std::filesystem::path(SE_ASSETS_DIR) / folder, content.assets / folder,
                          std::filesystem::copy_options::recursive);
  }
  // The parent folder must exist first, as the recursive copy creates just the last folder of its
  // target path.
  std::filesystem::create_directories(content.assets / "Prefabs");
  std::filesystem::copy(std::filesystem::path(SE_ASSETS_DIR) / "Prefabs/Feedback", content.assets / "Prefabs/Feedback",
                        std::filesystem::copy_options::recursive);
  ExpectRefusedAtLoad(ConfigFixture::Store(), content.assets.Path(), prefab, "Prefabs/Broken", pointer, c.field, c.component);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EnemyTemplateMissing,
    testing::Values(MissingCase{"MeleeDeathEnemy", "Prefabs/Enemies/CloseCombatEnemy", "EnemyDeathAnimation", "_enemy"},
                    MissingCase{"MeleeHip", "Prefabs/Enemies/CloseCombatEnemy", "EnemyDeathAnimation", "_rootVisualHip"},
                    MissingCase{"MeleeDeathMaterial", "Prefabs/Enemies/CloseCombatEnemy", "EnemyDeathAnimation",
                                "_deathMaterial"},
                    MissingCase{"MeleeAnimator", "Prefabs/Enemies/CloseCombatEnemy", "EnemyAnimator", "_animator"},
                    MissingCase{"GunnerRagdollCentre", "Prefabs/Enemies/GunnerEnemy", "Ragdoll", "_centerBody"},
                    MissingCase{"GunnerAnimatorEnemy", "Prefabs/Enemies/GunnerEnemy", "EnemyAnimator", "_enemy"}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace gametest
