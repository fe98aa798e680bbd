/*
 * Loads the shipped characters and checks that incomplete content is refused with a precise
 * message and that the merge levels differ from one another. The failure tests work on a private
 * copy of the assets: they read a file as JSON, take out one field, write it back and then load it
 * through the store. The edit has to be written before the load. The last test points the store at
 * the shipped folder itself and only reads.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "engine/content/Template.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/combat/guns/Gun.h"
#include "game/combat/guns/WeaponData.h"
#include "game/core/config/ConfigFixture.h"
#include "game/core/config/TemplateEdit.h"
#include "game/levels/visuals/MaterialByVisualVariant.h"
#include "game/levels/visuals/VisualConfig.h"
#include "game/squad/MergeConfig.h"
#include "game/squad/characters/Character.h"
#include "game/squad/characters/CharacterAnimator.h"

namespace gametest {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// The shipped content in a folder of its own, where one file can be broken.
struct ShippedCopy : ConfigFixture {
  // Copies into the fixture's own asset folder, so edits never touch the shipped files. A folder
  // that the characters start to refer to has to be added to this list, or their references will
  // not resolve here.
  ShippedCopy() {
    for (const char* folder : {"Animations", "Configs", "Currencies", "Prefabs", "Shop", "Visuals", "Weapons", "materials"}) {
      fs::copy(fs::path(SE_ASSETS_DIR) / folder, assets / folder, fs::copy_options::recursive);
    }
  }
  // Paths carry no extension, as in the store. A file that cannot be read or parsed makes
  // nlohmann's parse throw, which fails the test.
  nlohmann::json Read(const std::string& path) const { return nlohmann::json::parse(std::ifstream(assets / (path + ".json"))); }
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a following Load can read it.
  void Replace(const std::string& path, const nlohmann::json& json) const { std::ofstream(assets / (path + ".json")) << json.dump(); }
};

// One row of the table: which field to take out of which component of which prefab. The name
// becomes the test's suffix, so it has to be unique and hold only letters, digits or underscores.
struct MissingCase {
  const char* name;
  const char* prefab;
  const char* component;
  const char* field;
};

class CharacterTemplateMissing : public testing::TestWithParam<MissingCase> {};

// A shipped character with one required reference taken out is refused at load, naming the
// class, the place of the object in the file, and the field.
TEST_P(CharacterTemplateMissing, FailsAtLoadNamingClassObjectAndField) {
  const MissingCase& c = GetParam();
  ShippedCopy content;
  nlohmann::json prefab = content.Read(c.prefab);
  // ComponentOf extends this pointer to the place where it finds the component, so the expected
  // error location is derived from the file and survives a reordering of the objects.
  std::string pointer = "/template";
  nlohmann::json& component = ComponentOf(prefab["template"], c.component, pointer);
  ASSERT_FALSE(component.is_null()) << c.component;
  // The component is a reference into prefab, so erasing here changes the document that is written
  // back. The key itself goes, rather than being set to null.
  component["fields"].erase(c.field);
  content.Replace(c.prefab, prefab);
  try {
    ConfigFixture::Store().Load(c.prefab);
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    // The pointer stops at the fields object, since the field is no longer there to point at; its
    // name is checked in the reason.
    EXPECT_EQ(e.First().pointer, pointer + "/fields");
    EXPECT_THAT(e.First().reason, HasSubstr("required field '" + std::string(c.field) + "' of " + c.component + " is not set"));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CharacterTemplateMissing,
    testing::Values(MissingCase{"WeaponData", "Prefabs/Squad/Gunner0", "Gun", "Data"},
                    MissingCase{"Animator", "Prefabs/Squad/Gunner0", "CharacterAnimator", "Animator"},
                    MissingCase{"AnimatedCharacter", "Prefabs/Squad/Gunner1", "CharacterAnimator", "AttachedCharacter"},
                    MissingCase{"HealthLadder", "Prefabs/Squad/Gunner1", "Character", "HealthUpgrade"},
                    MissingCase{"DamageLadder", "Prefabs/Squad/Gunner2", "Character", "DamageUpgrade"},
                    MissingCase{"NeutralMaterial", "Prefabs/Squad/Gunner2", "CharacterVisual", "NonSquadMaterial"},
                    MissingCase{"DressedBody", "Prefabs/Squad/Gunner2", "CharacterVisual", "MovementVisual"},
                    MissingCase{"DressedRenderer", "Prefabs/Squad/Gunner0", "MaterialByVisualVariant", "AttachedRenderer"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(CharacterTemplates, ABulletTemplateMissingFromItsWeaponRefusesTheCharacterNamingTheWeapon) {
  ShippedCopy content;
  nlohmann::json weapon = content.Read("Weapons/BurstRifle");
  // Takes the prefab out of the second bullet, not the first, so the expected location ending in
  // /1 shows that the list index is reported.
  weapon["fields"]["BulletsPerShot"][1].erase("BulletPrefab");
  content.Replace("Weapons/BurstRifle", weapon);
  try {
    ConfigFixture::Store().Load("Prefabs/Squad/Gunner1");
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    EXPECT_THAT(e.what(), HasSubstr("Weapons/BurstRifle"));
    // The error is nested: the outer one belongs to the character and its cause to the weapon
    // file. The assertion stops the test before front() would be called on an empty list.
    ASSERT_FALSE(e.First().causes.empty());
    EXPECT_EQ(e.First().causes.front().pointer, "/fields/BulletsPerShot/1");
    EXPECT_THAT(e.First().causes.front().reason, HasSubstr("required field 'BulletPrefab' of BulletData is not set"));
  }
}

// The merge levels tell apart at a glance: each grows, wears its own colour in the squad and
// carries its own weapon, while every free one is the same neutral grey.
TEST(ShippedCharacters, EachMergeLevelHasItsOwnSizeColourAndWeapon) {
  ConfigFixture::Store().Reset(SE_ASSETS_DIR);
  // Sets drop duplicates, so three entries from three levels mean that all differ, and a single
  // entry means that all are the same.
  std::set<float> sizes;
  std::set<std::string> colours, weapons, freeColours;
  const auto& levels = game::MergeConfig::Instance().Levels;
  ASSERT_EQ(levels.size(), 3u);
  for (const auto& level : levels) {
    // The template's own root is inspected without making a copy, so the values are those stored
    // in the file.
    const engine::GameObject& root = level.Prefab->Root();
    ASSERT_NE(root.GetComponent<game::Character>(), nullptr);
    ASSERT_NE(root.GetComponentInChildren<game::CharacterAnimator>(), nullptr);
    sizes.insert(root.transform().LocalScale().y);
    weapons.insert(root.GetComponent<game::Gun>()->Data()->Path());
    const auto* dress = root.Find("Visual")->Find("Body");
    ASSERT_NE(dress, nullptr);
    // The material on the template's renderer is the look before joining a squad; the squad colour
    // comes from the variants below, for the visual selected at the start.
    freeColours.insert(dress->GetComponent<engine::MeshRenderer>()->GetMaterial()->Path());
    const auto* variants = dress->GetComponent<game::MaterialByVisualVariant>();
    ASSERT_NE(variants, nullptr);
    colours.insert(variants->MaterialByVisual(game::VisualConfig::Instance().SelectedFromStart())->Path());
  }
  EXPECT_EQ(sizes.size(), 3u);
  EXPECT_EQ(weapons.size(), 3u);
  EXPECT_EQ(colours.size(), 3u);
  EXPECT_EQ(freeColours, std::set<std::string>{"materials/FreeCharacter"});
}

}  // namespace
}  // namespace gametest
