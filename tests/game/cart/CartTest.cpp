/*
 * Steps a cart built from JSON through game frames and checks when it rolls, stands, speeds up,
 * finishes, dies and gains health. SpawnCart has to run before the other cart helpers, because
 * they work through the pointers it fills in. Moving the squad changes what the stop circle
 * reports, PlayLevel starts the level, and Frames gives the components time to react. Tests that
 * spawn a cart for each case destroy it and run one more frame before the next, so two carts never
 * share the scene.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/cart/Cart.h"
#include "game/cart/CartMovement.h"
#include "game/cart/CartSpeedUp.h"
#include "game/cart/CartStage.h"
#include "game/cart/MoveToPath.h"
#include "game/combat/Damageable.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/economy/ShopItem.h"

namespace gametest {
namespace {

// A cart of 10 points at the origin on a straight-line mover of speed 2, heading +z along
// `route`, with a stop circle of radius 5 around it and a cart-health ladder of +0, +25, +50.
struct CartTest : testing::Test, CartStage {
  // The base stage has already set up the assets and the save when this runs. The ladder has to be
  // on disk before SpawnCart, because the cart template refers to it by path.
  CartTest() {
    Write("Shop/CartHealth", R"({"class": "ShopItem", "fields": {"IsUpgradable": true, "Upgrades": [
        {"_reward": {"class": "AddCartHealth", "fields": {"AddedHealth": 0}}, "_price": {"class": "Free"}},
        {"_reward": {"class": "AddCartHealth", "fields": {"AddedHealth": 25}}, "_price": {"class": "Free"}},
        {"_reward": {"class": "AddCartHealth", "fields": {"AddedHealth": 50}}, "_price": {"class": "Free"}}]}})");
  }

  // Takes a path relative to the assets and without its extension. The temporary stream closes at
  // the end of the statement, so the file is complete before anything loads it.
  void Write(const std::string& path, const std::string& json) const {
    std::filesystem::create_directories((assets / path).parent_path());
    std::ofstream(assets / (path + ".json")) << json;
  }
  // The cart under test reacts to upgrades set on this object. The reference cast throws if the
  // path holds another type.
  game::ShopItem& HealthItem() { return dynamic_cast<game::ShopItem&>(Store().Load("Shop/CartHealth")); }

  // `route` is pasted in as JSON text, so it must be a valid array of points. The mover is
  // authored disabled and the zone is a child, so the circle travels with the cart. The default
  // route of 100 units takes 50 s at speed 2, far longer than the tests that use it run. Each call
  // points the three members at the new cart; after a Destroy they dangle until the next call.
  engine::GameObject& SpawnCart(const std::string& route = "[[0, 0, 0], [0, 0, 100]]") {
    engine::GameObject& object = Spawn(std::string(R"({"name": "Cart", "components": [)") + kBody + R"(,
        {"class": "Damageable", "fields": {"_maxHp": 10}},
        {"class": "StaticMovement", "enabled": false, "fields": {"_movementSpeed": 2}},
        {"class": "MoveToPath", "fields": {"_targetPositions": )" + route + R"(}},
        {"class": "Cart", "fields": {"CartHealthUpgradeShopItem": "Shop/CartHealth"}},
        {"class": "CartMovement", "fields": {"StopModeCirle": "zone"}},
        {"class": "CartSpeedUp"}],
      "children": [{"name": "Zone", "id": "zone", "components": [{"class": "CirclePlayerZone", "fields": {"Radius": 5}}]}]})");
    cart = object.GetComponent<game::Cart>();
    route_ = object.GetComponent<game::MoveToPath>();
    damageable = object.GetComponent<game::Damageable>();
    return object;
  }
  glm::vec3 CartAt() const { return cart->transform().Position(); }
  // Keeps the squad `offset` from the cart.
  void SquadAtCart(glm::vec3 offset = {0, 0, 0}) { Squad(CartAt() + offset); }
  // One point of the cart's ten, so a few hits stop it without killing it.
  void Hit() { damageable->DealDamage(1, game::DamageableTeam::Enemy, {}); }

  game::Cart* cart = nullptr;
  game::MoveToPath* route_ = nullptr;
  game::Damageable* damageable = nullptr;
};

// The squad starts 30 units off, well outside the radius of 5, and the two frames before PlayLevel
// let the zone settle on that. Rolling off is therefore no change for the zone. Only a visit
// followed by leaving stops the cart, and coming back starts it again.
TEST_F(CartTest, RollsFromTheStartWithTheSquadAwayAndStopsOnlyAfterItCameAndLeft) {
  SpawnCart();
  Squad({30, 0, 0});
  Frames(2);
  PlayLevel();
  Frames(10);
  EXPECT_TRUE(route_->IsTravelling()) << "the zone reports only changes";
  EXPECT_GT(CartAt().z, 0.3f);

  SquadAtCart();
  Frames(5);
  EXPECT_TRUE(route_->IsTravelling());
  Squad({30, 0, 0});
  Frames(2);
  EXPECT_FALSE(route_->IsTravelling());
  const glm::vec3 held = CartAt();
  Frames(20);
  EXPECT_EQ(CartAt(), held);
  SquadAtCart();
  Frames(2);
  EXPECT_TRUE(route_->IsTravelling());
}

// A hit holds the cart for about one second. A second hit at 0.5 s starts that second anew, so the
// cart rolls at 1.5 s and not at 2. When the time is up the cart rolls only with the squad inside
// the circle; otherwise it waits for the squad.
TEST_F(CartTest, EveryHitStandsItForTheFullStopTimeAndTheZoneAtTheEndDecides) {
  const struct Case {
    const char* name;
    bool squadInside;
    std::vector<double> hitsAt;  // seconds after the first hit
    // The two limits leave 0.04 s on either side of the expected moment, as the cart can only
    // change state on a frame.
    double stoppedUntil;
    std::optional<double> rollingFrom;
  } cases[] = {
      {"one hit inside", true, {0}, 0.96, 1.04},
      {"a second hit 0.5 s later", true, {0, 0.5}, 1.46, 1.54},
      {"a hit outside", false, {0}, 2.5, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject& object = SpawnCart();
    SquadAtCart();
    PlayLevel();
    Frames(5);
    if (!c.squadInside) {
      Squad({40, 0, 0});
      Frames(1);
      // Leaving stopped it; the squad came back once so that only the hit holds it now.
      SquadAtCart();
      Frames(1);
      ASSERT_TRUE(route_->IsTravelling());
      Squad({40, 0, 0});
      Frames(1);
      ASSERT_FALSE(route_->IsTravelling());
      Squad({-40, 0, 0});  // still away, so the exit does not repeat
    }
    std::size_t nextHit = 0;
    // The checks come before the frame, so at t = 0 they also show that the hit stops the cart at
    // once, without a frame in between.
    for (double t = 0; t < 2.5; t += Step()) {
      // `t` is a sum of rounded steps; without the small margin a hit due at 0.5 could slip to the
      // next frame.
      if (nextHit < c.hitsAt.size() && t + 1e-6 >= c.hitsAt[nextHit]) {
        Hit();
        ++nextHit;
      }
      // Repeated each frame because the cart rolls away from a squad that stands still.
      if (c.squadInside) SquadAtCart({0, 0, 1});
      if (t < c.stoppedUntil) {
        EXPECT_FALSE(route_->IsTravelling()) << "at " << t;
      }
      if (c.rollingFrom && t >= *c.rollingFrom) {
        EXPECT_TRUE(route_->IsTravelling()) << "at " << t;
      }
      Frames(1);
    }
    // The hit's second is long over here, so the empty circle is what still holds the cart.
    if (!c.rollingFrom) {
      SquadAtCart();
      Frames(2);
      EXPECT_TRUE(route_->IsTravelling()) << "the squad came back";
    }
    world.Destroy(object);
    Frames(1);
  }
}

// The sign of the dot product between the heading (0, 0, 1) and the squad's offset decides. An
// offset of (3, 0, 0) gives 0 and counts as ahead, (0, 0, -3) gives -3 and does not, and a squad
// right on the cart gives 0 as well.
TEST_F(CartTest, RollsFasterWithTheSquadLevelOrAheadAndAtStartSpeedBehind) {
  const struct {
    const char* name;
    glm::vec3 squadOffset;
    float speed;
  } cases[] = {{"level (dot 0)", {3, 0, 0}, 3.0f}, {"ahead", {0, 0, 3}, 3.0f}, {"behind", {0, 0, -3}, 2.0f},
               {"on the cart", {0, 0, 0}, 3.0f}};
  SpawnCart();
  for (const auto& c : cases) {
    SquadAtCart(c.squadOffset);
    Frames(1);
    EXPECT_FLOAT_EQ(route_->MovementSpeed(), c.speed) << c.name;
  }
  // The last case left the speed at 3, so the 2 read here comes from disabling alone, with no
  // frame run.
  cart->gameObject().GetComponent<game::CartSpeedUp>()->SetEnabled(false);
  EXPECT_FLOAT_EQ(route_->MovementSpeed(), 2.0f) << "disabled, it gives the start speed back";
}

// Each route ends before the squad, which stands ahead: a route without a target, or too
// short for a direction, is never read for one (an assertion would stop the test).
TEST_F(CartTest, AfterTheRoutesEndTheSpeedStaysAtStartSpeedAndCompletedPathComesOnce) {
  for (const char* route : {"[[0, 0, 0], [0, 0, 1]]", "[[0, 0, 0]]"}) {
    SCOPED_TRACE(route);
    engine::GameObject& object = SpawnCart(route);
    int completed = 0;
    // Added before PlayLevel, so that the completion of the one-point route cannot be missed.
    cart->Events.CompletedPath.AddListener([&] { ++completed; });
    Squad({0, 0, 3});
    PlayLevel();
    Frames(100);
    EXPECT_TRUE(route_->IsCompleted());
    EXPECT_FALSE(route_->TargetPos().has_value());
    EXPECT_FALSE(cart->gameObject().GetComponent<game::CartSpeedUp>()->IsSquadAhead());
    EXPECT_FLOAT_EQ(route_->MovementSpeed(), 2.0f);
    EXPECT_EQ(completed, 1);
    world.Destroy(object);
    Frames(1);
  }
}

// The second blow lands on a cart that is already dead and must not raise another Fail. The shared
// list keeps the order of the two events, which a pair of counters would lose.
TEST_F(CartTest, DeathRaisesOneFailAndInTheFinishDieInFinishFirst) {
  for (bool inFinish : {false, true}) {
    SCOPED_TRACE(inFinish ? "in the finish" : "on the way");
    engine::GameObject& object = SpawnCart();
    std::vector<std::string> heard;
    game::DisposeContainer fail = game::EventManager::Add(game::MainEnumEvent::Fail, game::Handler<>([&] {
                                                            heard.push_back("Fail");
                                                          }));
    cart->Events.OnDieInFinish.AddListener([&] { heard.push_back("OnDieInFinish"); });
    if (inFinish) cart->OnFinishStarted();
    damageable->DealDamage(100, game::DamageableTeam::Enemy, {});
    damageable->DealDamage(100, game::DamageableTeam::Enemy, {});
    Frames(2);
    // The handler writes to `heard`, which ends with this pass, so the subscription has to go
    // before the next cart dies.
    fail.Invoke();
    EXPECT_EQ(heard, inFinish ? (std::vector<std::string>{"OnDieInFinish", "Fail"}) : std::vector<std::string>{"Fail"});
    world.Destroy(object);
    Frames(1);
  }
}

// The index is set before the spawn to show that the cart reads the current level when made: 10 +
// 25 = 35. The hit then takes a point, so that the refill to the new maximum shows. Level 2 gives
// 10 + 50 = 60, where adding to the upgraded value would give 85.
TEST_F(CartTest, TheHealthUpgradeAddsToTheAuthoredMaximumAtFullHealth) {
  game::ShopItem& item = HealthItem();
  item.SetCurrentUpgradeIndex(1);
  SpawnCart();
  EXPECT_EQ(damageable->MAXHp(), 35) << "the level in force when the cart is made";
  EXPECT_EQ(damageable->HP(), 35);
  Hit();
  item.SetCurrentUpgradeIndex(2);
  EXPECT_EQ(damageable->MAXHp(), 60) << "from the authored maximum, not the upgraded one";
  EXPECT_EQ(damageable->HP(), 60);
  item.SetCurrentUpgradeIndex(0);
  EXPECT_EQ(damageable->MAXHp(), 10);
}

}  // namespace
}  // namespace gametest
