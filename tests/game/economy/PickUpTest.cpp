/*
 * Tests how a touched coin is claimed, flies to its target and is paid. A test hands the coin's
 * collider to a collector's OnTriggerEnter directly, so no physics contact is needed; PayOut then
 * steps the world until the currency reports a change. The fixture places one coin, one animator
 * and two collectors in a fresh world, so each change of the balance comes from that coin.
 */
#include <cmath>
#include <optional>

#include <glm/vec3.hpp>
#include <gtest/gtest.h>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/Transform.h"
#include "game/economy/CanvasAnimator.h"
#include "game/economy/CollectableCurrency.h"
#include "game/economy/Currency.h"
#include "game/economy/CurrencyCollector.h"
#include "game/economy/EconomyStage.h"
#include "game/meta/tracking/VariableTracker.h"

namespace {

// A coin worth 5 whose visual root is its child, and an animator whose target point (without a
// counter or a camera to aim at) is its own position, far off on y.
struct PickUpTest : testing::Test, gametest::EconomyStage {
  static constexpr glm::vec3 kTarget{10.0f, 50.0f, 0.0f};

  // The coin's _onTook callback targets the coin itself, so being taken is what starts its flight.
  // The coin spawns away from kTarget and needs several steps to arrive.
  PickUpTest() {
    auto& animatorObject = world.ActiveScene().CreateObject("Animator");
    animatorObject.transform().SetPosition(kTarget);
    animatorObject.AddComponent<game::CanvasAnimator>();
    coinObject = &Spawn("Prefabs/Coin", R"({"name": "Coin", "id": "coin", "components": [
        {"class": "CollectableCurrency", "fields": {"Cost": 5, "_currency": "Currencies/Coins",
          "Root": {"class": "TransformRoot", "fields": {"_root": "visual"}},
          "_onTook": [{"target": "coin", "method": "StartTakeAnimation"}]}},
        {"class": "SphereCollider", "fields": {"isTrigger": true}}],
      "children": [{"name": "Visual", "id": "visual"}]})");
    coin = coinObject->GetComponent<game::CollectableCurrency>();
    collider = coinObject->GetComponent<engine::SphereCollider>();
    collectorA = &world.ActiveScene().CreateObject("A").AddComponent<game::CurrencyCollector>();
    collectorB = &world.ActiveScene().CreateObject("B").AddComponent<game::CurrencyCollector>();
  }

  // Steps until the coin is paid (at most five seconds); where it was then.
  std::optional<glm::vec3> PayOut() {
    // The position is read inside the handler because a sold coin is destroyed soon after it pays,
    // and its transform cannot be asked later.
    game::DisposeContainer watch = coins.CountChanged.Add(game::Handler<int>([this](const int&) {
      if (coin) paidAt = coin->transform().Position();
    }));
    // 300 steps make five seconds at 60 steps a second. The loop is skipped if paidAt is already
    // set.
    for (int frame = 0; frame < 300 && !paidAt; ++frame) Step();
    watch.Invoke();
    return paidAt;
  }

  // Initialised before the constructor body runs, so the currency asset exists when the coin
  // prefab that names it is spawned.
  game::Currency& coins = Asset<game::Currency>("Currencies/Coins", "Currency");
  engine::GameObject* coinObject = nullptr;
  game::CollectableCurrency* coin = nullptr;
  engine::SphereCollider* collider = nullptr;
  game::CurrencyCollector* collectorA = nullptr;
  game::CurrencyCollector* collectorB = nullptr;
  // Empty until the first payment. PayOut does not clear it, so a second call in the same test
  // would return the old place at once.
  std::optional<glm::vec3> paidAt;
};

TEST_F(PickUpTest, OnlyTheFirstOfTwoCollectorsTakesTheCoinAndItPaysOnceOnArrival) {
  collectorA->OnTriggerEnter(*collider);
  collectorB->OnTriggerEnter(*collider);
  EXPECT_FALSE(coin->CanTook());
  // Paid when the flight ends, not at the touch.
  EXPECT_EQ(coins.Count(), 0);

  ASSERT_TRUE(PayOut());
  // The extra steps leave time for a wrong second payment to show.
  Step(10);
  EXPECT_EQ(coins.Count(), 5);
  EXPECT_EQ(game::VariableTracker::GetDataAnyWay("Coins Collected").AddIntValue, 5) << "a tracked variable";
}

TEST_F(PickUpTest, TheFlightEndsAsSoonAsXIsCloseWhateverTheOtherCoordinates) {
  collectorA->OnTriggerEnter(*collider);
  std::optional<glm::vec3> at = PayOut();
  ASSERT_TRUE(at);
  EXPECT_LT(std::abs(at->x - kTarget.x), 0.5f);
  EXPECT_GT(std::abs(at->y - kTarget.y), 0.5f);
}

TEST_F(PickUpTest, ACoinAlreadyInLineWithTheCounterIsPaidAtOnce) {
  // The x gap is zero while y is still 50 short, so the payment falls inside OnTriggerEnter,
  // without a Step.
  coinObject->transform().SetPosition({kTarget.x, 0.0f, 0.0f});
  collectorA->OnTriggerEnter(*collider);
  EXPECT_EQ(coins.Count(), 5);
}

TEST_F(PickUpTest, ASoldCoinHidesItsRootAndGoes) {
  // A handle can be asked after the object is destroyed, which the raw coinObject pointer cannot.
  engine::Handle<engine::GameObject> handle(coinObject);
  collectorA->OnTriggerEnter(*collider);
  ASSERT_TRUE(PayOut());
  Step();
  EXPECT_FALSE(handle);
}

TEST_F(PickUpTest, ACoinWhoseRootIsAlreadyHiddenIsPaidButStaysAndCannotBeTakenAgain) {
  engine::Handle<engine::GameObject> handle(coinObject);
  coin->Root()->Root()->SetActive(false);
  collectorA->OnTriggerEnter(*collider);
  ASSERT_TRUE(PayOut());
  Step(3);
  EXPECT_TRUE(handle);
  EXPECT_EQ(coins.Count(), 5);
  collectorB->OnTriggerEnter(*collider);
  // A second's worth of steps, so that a second flight would have time to pay.
  Step(60);
  EXPECT_EQ(coins.Count(), 5);
}

}  // namespace
