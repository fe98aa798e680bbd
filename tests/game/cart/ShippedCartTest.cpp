/*
 * Plays the shipped cart and door templates in a small world and checks what the player would see:
 * a door broken by ramming, a door that shrugs off other damage, and a ring coloured by the
 * squad's distance. The last two tests parse a shipped template, erase a required field and expect
 * the load to fail with a message about that field. GoogleTest builds a new fixture for every test
 * and its constructor copies the two templates first, so a test body can read, place or rewrite
 * them straight away.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/content/ContentError.h"
#include "engine/content/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/cart/Cart.h"
#include "game/cart/CartStage.h"
#include "game/cart/ColorByCircleZoneValue.h"
#include "game/cart/Door.h"
#include "game/cart/MoveToPath.h"
#include "game/combat/Damageable.h"
#include "game/core/config/TemplateEdit.h"

namespace gametest {
namespace {

using testing::HasSubstr;

// The shipped cart and door templates in a world of their own.
struct ShippedCart : testing::Test, CartStage {
  ShippedCart() { CopyShippedCartAndDoor(); }
};

TEST_F(ShippedCart, BreaksADoorOfThreePointsAtItsThirdSeparateRamAndRollsThrough) {
  engine::GameObject& cartObject = Place("Prefabs/Cart", {0, 0, 0});
  engine::GameObject& door = Place("Prefabs/Door", {0, 0, 6});
  game::Door& panel = *door.GetComponentInChildren<game::Door>();
  game::Damageable& doorHealth = *panel.Damageable.Get();
  // Three points at one point a ram is what makes the third ram the breaking one, so the counts
  // below rest on this number.
  ASSERT_EQ(doorHealth.HP(), 3);
  std::vector<double> rams;
  // Stamping every change with the world's time lets one vector answer two questions: its size is
  // the number of changes and its gaps show that the rams were separate.
  doorHealth.OnHPChange().Add([&](int) { rams.push_back(world.time().TimeSinceStart()); });
  int completed = 0;
  cartObject.GetComponent<game::Cart>()->Events.CompletedPath.AddListener([&] { ++completed; });

  PlayLevel();
  for (int frame = 0; frame < 400; ++frame) {
    Squad(cartObject.transform().Position() + glm::vec3(0, 0, 1));  // the squad walks with it
    Frames(1);
  }
  // This has to be an ASSERT, because the checks below index rams[1] and rams[2] and would read
  // past the end of a shorter vector.
  ASSERT_EQ(rams.size(), 3u) << "one point a ram, none while touching";
  EXPECT_EQ(doorHealth.HP(), 0);
  EXPECT_GT(rams[1] - rams[0], 0.2);
  EXPECT_GT(rams[2] - rams[1], 0.2);
  EXPECT_FALSE(panel.gameObject().ActiveInHierarchy()) << "a broken door is out of the way";
  EXPECT_EQ(completed, 1) << "the cart rolled on to the end of its route";
}

TEST_F(ShippedCart, BulletsAndBlowsOfEverySideLeaveADoorWhole) {
  engine::GameObject& door = Place("Prefabs/Door", {0, 0, 0});
  game::Damageable& health = *door.GetComponentInChildren<game::Door>()->Damageable.Get();
  for (game::DamageableTeam team : {game::DamageableTeam::Player, game::DamageableTeam::Enemy, game::DamageableTeam::Neitral}) {
    // Five points is more than the door's three, so a single blow getting through would leave 0
    // rather than 3.
    health.DealDamage(5, team, {});
  }
  health.Kill();
  // Two frames pass before the check, so a loss that only shows up on a later update is caught
  // too.
  Frames(2);
  EXPECT_EQ(health.HP(), 3);
  EXPECT_TRUE(health.IsAlive());
}

// The ring under the cart, on a stop circle of radius 2: red, green and blue at 0, 0.5 and 1
// with alphas of their own, and a pulse from 0.2 to 0.8 over one second.
TEST_F(ShippedCart, TheRingShowsTheGradientByDistanceAndPulsesOutside) {
  // The colour keys are listed as 1, 0, 0.5 on purpose: the expected colours come out only if the
  // keys are ordered by time, not by their place in the file. The stream is a temporary that
  // closes at the end of this statement, so the file is complete when Place loads it.
  std::ofstream(assets / "Prefabs/Ring.json") << R"({"template": {"name": "Zone", "id": "zone", "components": [
      {"class": "CirclePlayerZone", "fields": {"Radius": 2}},
      {"class": "SpriteRenderer", "fields": {"shape": "Ring"}},
      {"class": "ColorByCircleZoneValue", "fields": {"Zone": "zone",
          "Color": {"keys": [{"time": 1, "color": [0, 0, 1, 0.3]}, {"time": 0, "color": [1, 0, 0, 0.9]},
                             {"time": 0.5, "color": [0, 1, 0, 0.6]}]},
          "AlphaPulse": {"interpolation": "Linear", "keys": [{"time": 0, "value": 0.2}, {"time": 1, "value": 0.8}]}}}]}})";
  engine::GameObject& ring = Place("Prefabs/Ring", {0, 0, 0});
  const engine::SpriteRenderer& sprite = *ring.GetComponent<engine::SpriteRenderer>();
  // The gradient is read at distance / (2 * radius), here distance / 4. At distance 2 that is 0.5,
  // the green key. At distance 1 it is 0.25, halfway from red to green, which gives (0.5, 0.5, 0)
  // and alpha (0.9 + 0.6) / 2 = 0.75.
  const struct {
    glm::vec3 squad;
    engine::Color color;
  } cases[] = {{{0, 0, 0}, {1, 0, 0, 0.9f}}, {{0, 0, 2}, {0, 1, 0, 0.6f}}, {{1, 0, 0}, {0.5f, 0.5f, 0, 0.75f}}};
  for (const auto& c : cases) {
    Squad(c.squad);
    Frames(1);
    const engine::Color got = sprite.GetColor();
    EXPECT_NEAR(got.r, c.color.r, 1e-5) << c.squad.x << ", " << c.squad.z;
    EXPECT_NEAR(got.g, c.color.g, 1e-5) << c.squad.x << ", " << c.squad.z;
    EXPECT_NEAR(got.b, c.color.b, 1e-5) << c.squad.x << ", " << c.squad.z;
    EXPECT_NEAR(got.a, c.color.a, 1e-5) << c.squad.x << ", " << c.squad.z;
  }

  // Distance 6 reads as 6 / 4 = 1.5, past the last key, so the colour stays at that key's blue
  // while its own alpha of 0.3 gives way to the pulse.
  Squad({0, 0, 6});  // three radii away: the gradient's end, with the pulse's alpha
  std::vector<float> alphas;
  for (int i = 0; i < 60; ++i) {
    Frames(1);
    EXPECT_EQ(sprite.GetColor().b, 1.0f);
    const auto now = static_cast<float>(world.time().TimeSinceStart());
    // The curve is linear and repeats every second, so only the fraction of the time counts: at
    // 1.25 the alpha is 0.2 + 0.6 * 0.25 = 0.35.
    EXPECT_NEAR(sprite.GetColor().a, 0.2f + 0.6f * std::fmod(now, 1.0f), 1e-4) << "at " << now;
    alphas.push_back(sprite.GetColor().a);
  }
  // These bounds need samples from the first and the last quarter of the pulse, so an alpha stuck
  // at one value fails at least one of them.
  EXPECT_LT(*std::min_element(alphas.begin(), alphas.end()), 0.35f) << "it pulses, looping over the curve";
  EXPECT_GT(*std::max_element(alphas.begin(), alphas.end()), 0.65f);
}

// Each reference the cart template's code uses unchecked, taken out of the shipped file.
TEST_F(ShippedCart, ACartTemplateWithoutARequiredReferenceIsRefusedNamingClassObjectAndField) {
  std::ifstream in(assets / "Prefabs/Cart.json");
  const nlohmann::json shipped = nlohmann::json::parse(in);
  const struct {
    const char* component;  // JSON pointer to the component, in the shipped file
    const char* field;
    const char* cls;
  } cases[] = {{"/template/components/6", "CartHealthUpgradeShopItem", "Cart"},
               {"/template/components/7", "StopModeCirle", "CartMovement"},
               {"/template/children/7/children/0/components/1", "Zone", "ColorByCircleZoneValue"},
               {"/template/children/8/components/1", "Path", "NavMeshMoveToPathVisualizer"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    nlohmann::json broken = shipped;
    nlohmann::json& component = broken.at(nlohmann::json::json_pointer(c.component));
    // The pointers find components by index. If the shipped file is reordered, this stops the test
    // before it erases a field from the wrong component.
    ASSERT_EQ(component.at("class"), c.cls);
    component.at("fields").erase(c.field);
    // The field name is part of the path, so every case writes and loads a file of its own.
    ExpectRefusedAtLoad(Store(), assets.Path(), broken, std::string("Prefabs/Broken") + c.field, c.component, c.field, c.cls);
  }
}

TEST_F(ShippedCart, ADoorTemplateWithoutItsDamageableIsRefused) {
  std::ifstream in(assets / "Prefabs/Door.json");
  nlohmann::json broken = nlohmann::json::parse(in);
  // at() throws if the pointer leads nowhere, but erase() of an absent key does nothing, so a
  // renamed field would show up only as a missing failure below.
  broken.at(nlohmann::json::json_pointer("/template/children/3/components/2/fields")).erase("Damageable");
  std::ofstream(assets / "Prefabs/BrokenDoor.json") << broken.dump();
  EXPECT_THAT(FailureOf([&] { Store().Load("Prefabs/BrokenDoor"); }),
              HasSubstr("required field 'Damageable' of Door is not set"));
}

}  // namespace
}  // namespace gametest
