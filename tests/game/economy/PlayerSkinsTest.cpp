/*
 * Tests the skin showroom: which skin it starts on, how it steps through the ring of four, and
 * what it shows and saves for locked and open ones. Build writes the material and spawns the
 * prefab; a Step must follow before the room is asked, as that is when it picks its starting skin.
 * The chosen skin's ID lives in GlobalParameters, which a test sets before Build or reads after a
 * step through the ring.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "game/core/flow/GlobalParameters.h"
#include "game/economy/EconomyStage.h"
#include "game/economy/skins/PlayerSkins.h"
#include "game/economy/skins/SkinContainer.h"
#include "game/persistence/SaveSystem.h"

namespace {

// A showroom of four skins (IDs 10, 20, 30, 40), each one part: an object with a renderer
// dressed in the skin's material; 20 starts locked.
class Showroom : public testing::Test {
 protected:
  engine::GameObject& Build() {
    // All four skins share this one material, so a test can tell a copy from the asset itself by
    // its address.
    stage.Write("materials/Red", R"({"class": "Material", "fields": {"color": "#FF0000"}})");
    std::string containers;
    std::string parts;
    for (int i = 0; i < 4; ++i) {
      const std::string n = std::to_string(i);
      // Entry i gets ID 10 * (i + 1), so i == 1 is skin 20, the locked one. Its part and renderer
      // carry the ids "part1" and "renderer1".
      if (i) containers += ",";
      containers += R"({"ID": )" + std::to_string(10 * (i + 1)) + R"(, "isStartLocked": )" +
                    (i == 1 ? "true" : "false") + R"(, "skinPack": [{"go": "part)" + n + R"(", "renderer": "renderer)" +
                    n + R"(", "material": "materials/Red"}]})";
      parts += R"(, {"name": "Part)" + n + R"(", "id": "part)" + n +
               R"(", "components": [{"class": "MeshRenderer", "id": "renderer)" + n + R"("}]})";
    }
    return stage.Spawn("Prefabs/Showroom",
                       R"({"name": "Showroom", "children": [{"name": "Room", "components": [{"class": "PlayerSkins",
        "fields": {"containers": [)" +
                           containers + R"(], "allDeactivateObjects": ["part0", "part1", "part2", "part3"]}}]})" +
                           parts + "]}");
  }
  static game::PlayerSkins& Room(engine::GameObject& root) {
    return *root.Find("Room")->GetComponent<game::PlayerSkins>();
  }

  gametest::EconomyStage stage;
};

TEST_F(Showroom, StartsOnTheSavedSkinOrOnTheFirstWhenTheSavedOneIsGone) {
  game::GlobalParameters::SetSkinID(30);
  engine::GameObject& root = Build();
  stage.Step();
  EXPECT_EQ(Room(root).SelectedIndex(), 2);

  // No container has ID 99, so the room falls back to index 0 and overwrites the saved ID with 10.
  game::GlobalParameters::SetSkinID(99);
  engine::GameObject& other = Build();
  stage.Step();
  EXPECT_EQ(Room(other).SelectedIndex(), 0);
  EXPECT_EQ(game::GlobalParameters::SkinID(), 10);
}

TEST_F(Showroom, StepsRoundBothWays) {
  engine::GameObject& root = Build();
  stage.Step();
  // From index 0 a step back lands on 3, and a step forward from 3 lands on 0 again.
  Room(root).PreviousSkin();
  EXPECT_EQ(Room(root).SelectedIndex(), 3);
  Room(root).NextSkin();
  EXPECT_EQ(Room(root).SelectedIndex(), 0);
  // GetSkinData writes the index through its argument; starting from -1 shows that the 0 came from
  // the call.
  int index = -1;
  EXPECT_EQ(Room(root).GetSkinData(index)->ID, 10);
  EXPECT_EQ(index, 0);
}

TEST_F(Showroom, TheLockedFlagIsSavedAsTextAndDefaultsToTheStartFlag) {
  game::SkinContainer container;
  container.ID = 7;
  container.isStartLocked = true;
  EXPECT_TRUE(container.IsLocked());
  // Reading the flag falls back to isStartLocked without writing a key; the key appears only once
  // SetIsLocked is called.
  EXPECT_FALSE(game::SaveSystem::HasKey("SKIN_LOCKED_7"));
  container.SetIsLocked(false);
  EXPECT_EQ(game::SaveSystem::LoadRaw("SKIN_LOCKED_7"), "False");
  EXPECT_FALSE(container.IsLocked());
}

TEST_F(Showroom, ALockedSkinIsShownOnItsPartsInACopyOfItsMaterialAnOpenOneIsChosen) {
  engine::GameObject& root = Build();
  stage.Step();
  Room(root).NextSkin();  // 20, locked
  const auto* renderer = root.Find("Part1")->GetComponent<engine::MeshRenderer>();
  EXPECT_TRUE(root.Find("Part1")->ActiveSelf());
  EXPECT_FALSE(root.Find("Part0")->ActiveSelf());
  const auto& red = stage.Load<engine::Material>("materials/Red");
  ASSERT_NE(renderer->GetMaterial(), nullptr);
  // Another object with the same colour: the renderer wears a copy, so changing what it shows
  // leaves the shared asset alone.
  EXPECT_NE(renderer->GetMaterial(), &red);
  EXPECT_EQ(renderer->GetMaterial()->GetColor(), red.GetColor());
  EXPECT_EQ(game::GlobalParameters::SkinID(), 10) << "a locked skin is not chosen";

  Room(root).NextSkin();  // 30, open
  EXPECT_EQ(game::GlobalParameters::SkinID(), 30);
  // Choosing an open skin hides every part in allDeactivateObjects, its own Part2 included.
  for (const char* part : {"Part0", "Part1", "Part2", "Part3"}) EXPECT_FALSE(root.Find(part)->ActiveSelf()) << part;
}

}  // namespace
