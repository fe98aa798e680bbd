/*
 * Puts shipped feedback templates and small inline objects into a simulated world, hurts or kills
 * what they watch, steps time, and compares what is then shown. Control runs from `DealDamage` or
 * an invoked event to the component under test, and the test reads the result from a renderer,
 * transform, canvas group or fire counter. `Flashing` adds a ready enemy and its body renderer to
 * the plain `Feedback` fixture. Where a component acts at its start, callbacks are connected first
 * and a frame is run before the first hit. The last test works on the JSON instead: it removes one
 * field and expects the load to be refused.
 */
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/animation/Animator.h"
#include "engine/content/ContentError.h"
#include "engine/core/Random.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "game/cart/Cart.h"
#include "game/combat/Damageable.h"
#include "game/combat/feedback/DoJumpSpawner.h"
#include "game/combat/feedback/FeedbackStage.h"
#include "game/combat/feedback/WorldProgressBar.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/levels/LevelManager.h"
#include "game/core/config/TemplateEdit.h"

namespace gametest {
namespace {

using game::Damageable;
using testing::HasSubstr;

struct Feedback : testing::Test, FeedbackStage {
  // Hits come from the Player team because the targets spawned for it are on the Enemy team. The
  // cart tests call `DealDamage` directly with the Enemy team instead.
  static void Hit(Damageable& target, int amount) { target.DealDamage(amount, Damageable::Team::Player, {}); }
};

// A 60 HP enemy whose thresholds count their fires: max-HP entries at 60 and 100, and one
// loss entry at `lossValue`.
engine::GameObject& ThresholdTarget(Feedback& stage, int lossValue) {
  // The order of the three CallbackActions matters: `CountFires` finds them by position, so at60
  // is 0, at100 is 1 and low is 2. A new action must go after them, or the indices in both
  // threshold tests must change too.
  return stage.Spawn(R"({"name": "Target", "components": [
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 60}},
      {"class": "CallbackAction", "id": "at60"}, {"class": "CallbackAction", "id": "at100"},
      {"class": "CallbackAction", "id": "low"},
      {"class": "EventsByHP", "fields": {
          "TriggerByMaxHP": [{"Value": 60, "TriggeredEvent": [{"target": "at60", "method": "Fire"}]},
                             {"Value": 100, "TriggeredEvent": [{"target": "at100", "method": "Fire"}]}],
          "TriggerByLossingHP": [{"Value": )" + std::to_string(lossValue) +
                     R"(, "TriggeredEvent": [{"target": "low", "method": "Fire"}]}]}}]})");
}

TEST_F(Feedback, MaxHpThresholdsFireOnEveryEvaluationThatMeetsThem) {
  engine::GameObject& target = ThresholdTarget(*this, 0);
  int at60 = 0;
  int at100 = 0;
  int losses = 0;
  // The counters are connected before the first frame, because the evaluation at start already
  // fires at60 and a later connection would miss it.
  CountFires(target, 0, at60);
  CountFires(target, 1, at100);
  CountFires(target, 2, losses);
  Frames(1);  // evaluated at start
  EXPECT_EQ(at60, 1);
  EXPECT_EQ(at100, 0);
  auto& health = *target.GetComponent<Damageable>();
  // 100 meets both entries, so at60 fires a second time. The drop to 80 below meets just the 60
  // entry, which fires a third time while at100 stays at 1: there is no fired-once mark as there
  // is for losses.
  health.SetMAXHp(100);
  EXPECT_EQ(at60, 2);
  EXPECT_EQ(at100, 1);
  health.SetMAXHp(80);
  EXPECT_EQ(at60, 3);
  EXPECT_EQ(at100, 1);
}

// The HP compared is the one before the hit; each entry fires once.
TEST_F(Feedback, ALossThresholdFiresOnceComparedWithTheHealthBeforeTheHit) {
  const struct {
    int value;
    std::vector<int> hits;
    std::vector<int> firesAfterEach;
  } cases[] = {{50, {20, 20, 20}, {0, 1, 1}},  // reads 60, then 40, then it has fired
               {60, {5, 5}, {1, 1}},           // full health already meets it
               {0, {30, 30}, {0, 0}}};         // the killing hit still reads 30
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    engine::GameObject& target = ThresholdTarget(*this, c.value);
    int fires = 0;
    // The max-HP callbacks get a counter of their own, so that the at60 fire at start is not mixed
    // into `fires`.
    int maxFires = 0;
    CountFires(target, 0, maxFires);
    CountFires(target, 1, maxFires);
    CountFires(target, 2, fires);
    Frames(1);
    for (std::size_t i = 0; i < c.hits.size(); ++i) {
      Hit(*target.GetComponent<Damageable>(), c.hits[i]);
      // The expected numbers are running totals, not fires per hit: {0, 1, 1} means that the
      // second hit fired and the third added nothing.
      EXPECT_EQ(fires, c.firesAfterEach[i]) << "after hit " << i;
    }
  }
}

// An enemy body whose hit flash lasts while the curve is above 0: 1 up to 0.10 s, 0 from 0.11 s.
struct Flashing : Feedback {
  // The three members are initialized in the order they are declared: `body` and `health` are
  // looked up in `enemy`, so it must stay first.
  engine::GameObject& enemy = Spawn(R"({"name": "Enemy", "components": [
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 30}},
      {"class": "DamageIndicator", "fields": {
          "RenderersToChangeMaterial": ["body"], "DamagedMaterial": "materials/HitFlashEnemy",
          "MaterialChangeOverTime": {"interpolation": "Linear", "keys": [
              {"time": 0, "value": 1}, {"time": 0.1, "value": 1}, {"time": 0.11, "value": 0}, {"time": 0.3, "value": 0}]}}}],
    "children": [{"name": "Body", "components": [
      {"class": "MeshRenderer", "id": "body", "fields": {"material": "materials/EnemyRed"}}]}]})");
  engine::MeshRenderer& body = *enemy.GetComponentInChildren<engine::MeshRenderer>();
  Damageable& health = *enemy.GetComponent<Damageable>();

  // Goes by the material's name, so any material with HitFlash in its name counts as the flash. A
  // renderer without a material counts as not flashed.
  bool Flashed() const { return body.GetMaterial() && body.GetMaterial()->Name().find("HitFlash") != std::string::npos; }
  // Whether the flash shows in each of `count` frames.
  std::vector<bool> FlashOver(int count) {
    // Steps before it samples, so the first entry is the look one frame after the call, at 0.02 s
    // of a flash begun just before it.
    std::vector<bool> shown;
    for (int i = 0; i < count; ++i) {
      Frames(1);
      shown.push_back(Flashed());
    }
    return shown;
  }
};

TEST_F(Flashing, TheFlashShowsExactlyWhileTheCurveIsAboveZeroThenTheOwnMaterialComesBack) {
  // Captured before any hit. Comparing pointers later proves that the very same material object
  // came back.
  const engine::Material* own = body.GetMaterial();
  Frames(1);
  Hit(health, 5);
  // Frames of 0.02 s: 0.02 .. 0.10 flash, 0.12 on not.
  EXPECT_EQ(FlashOver(8), (std::vector<bool>{true, true, true, true, true, false, false, false}));
  EXPECT_EQ(body.GetMaterial(), own);
  // Three frames bring this flash to 0.06 s, with two flashing frames left. The five flashing
  // frames counted after the next hit therefore show a restart and not the rest of the old flash.
  Hit(health, 5);
  FlashOver(3);
  Hit(health, 5);  // a hit during a flash starts it over
  // Checked with no frame in between: the second hit puts the own material back at once, and the
  // new flash paints from the next frame. Were the flash material captured as the own one, the
  // body would never return to its real look.
  EXPECT_EQ(body.GetMaterial(), own) << "the running flash is ended on the captured material";
  EXPECT_EQ(FlashOver(6), (std::vector<bool>{true, true, true, true, true, false}));
  EXPECT_EQ(body.GetMaterial(), own);
}

TEST_F(Flashing, ADeathKeepsTheLookItsOwnHandlersGive) {
  engine::Material corpse("Corpse");
  health.OnDeath().Add([&] { body.SetMaterial(&corpse); });
  Frames(1);
  // The first hit starts a flash and two frames leave it at 0.04 s, so the death falls in the
  // middle of it. The 20 frames after the death are 0.4 s, longer than the whole 0.3 s curve, so a
  // late restore would show.
  Hit(health, 5);
  Frames(2);
  Hit(health, 100);
  Frames(20);
  EXPECT_EQ(body.GetMaterial(), &corpse) << "the flash must not paint the living material back";
}

TEST_F(Feedback, TheHealthBarShowsTheShareLeftAndComesBackFullOnRevive) {
  engine::GameObject& enemy = Spawn(R"({"name": "Enemy", "components": [
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 40}}]})");
  // The test never hands the bar a target: being pasted under the enemy is enough for it to follow
  // that enemy's health.
  auto& bar = *PasteUnder("Prefabs/Feedback/HealthBarEnemy", enemy).GetComponent<game::WorldProgressBar>();
  auto& health = *enemy.GetComponent<Damageable>();
  Frames(1);
  EXPECT_FLOAT_EQ(bar.Fraction(), 1.0f);
  Hit(health, 10);
  EXPECT_FLOAT_EQ(bar.Fraction(), 0.75f);
  engine::GameObject& fill = *bar.gameObject().Find("Fill");
  // The fill moves left by half of the share lost, (1 - 0.75) / 2 = 0.125, which keeps its left
  // end in place while it shrinks about its centre.
  EXPECT_NEAR(fill.transform().LocalPosition().x, -0.125f, 1e-5f) << "shrunk towards its left end";
  Hit(health, 30);
  EXPECT_FLOAT_EQ(bar.Fraction(), 0.0f);
  EXPECT_FALSE(bar.gameObject().Find("Background")->ActiveSelf()) << "an empty bar hides";
  health.Revive();  // a pooled enemy taken again
  EXPECT_FLOAT_EQ(bar.Fraction(), 1.0f);
  EXPECT_TRUE(bar.gameObject().Find("Background")->ActiveSelf());
}

TEST_F(Feedback, TheCartBarShowsTheFractionAndTheFirstPendingHideWins) {
  engine::GameObject& cart = Place("Prefabs/Cart", {0, 0, 0});
  engine::GameObject& barObject = PasteUnder("UI/CartHPBar", cart);
  auto& group = *barObject.GetComponent<engine::CanvasGroup>();
  auto& slider = *barObject.GetComponentInChildren<engine::Slider>();
  auto& health = *cart.GetComponent<Damageable>();
  Frames(1);
  EXPECT_EQ(group.Alpha(), 0.0f) << "hidden until the health changes";
  // Read from the shipped cart, so the test does not depend on its configured health.
  const int maxHp = health.MAXHp();
  health.DealDamage(maxHp / 4, Damageable::Team::Enemy, {});
  // The expected value is worked out from the HP left and not written as 0.75, because `maxHp / 4`
  // is an integer division and may round down.
  EXPECT_FLOAT_EQ(slider.Value(), static_cast<float>(health.HP()) / static_cast<float>(maxHp));
  EXPECT_EQ(group.Alpha(), 1.0f);
  // The second change comes at 1.5 s, inside the first one's 2 s. If it restarted the wait, the
  // bar would stay until 3.5 s; the checks at 1.9 s and 2.1 s show that it does not.
  Seconds(1.5);
  health.DealDamage(maxHp / 4, Damageable::Team::Enemy, {});
  EXPECT_FLOAT_EQ(slider.Value(), static_cast<float>(health.HP()) / static_cast<float>(maxHp));
  Seconds(0.4);  // 1.9 s after the first change
  EXPECT_EQ(group.Alpha(), 1.0f);
  Seconds(0.2);  // past 2 s: the first change's hide
  EXPECT_EQ(group.Alpha(), 0.0f);
}

TEST_F(Feedback, TheVignettePulsesOnEachHitOfTheLoadedLevelsCart) {
  engine::GameObject& cart = Place("Prefabs/Cart", {0, 0, 0});
  engine::GameObject& vignette = Place("UI/CartDamageVignette", {0, 0, 0});
  const engine::Transform& top = vignette.Find("Top")->transform();
  Frames(1);
  // No level is really loaded here, so the test announces it by hand, after the cart and the
  // vignette exist and before the first hit.
  game::LevelManager::LevelLoaded.Invoke();
  Frames(5);
  EXPECT_EQ(top.LocalScale().y, 0.0f) << "hidden at rest";
  cart.GetComponent<Damageable>()->DealDamage(5, Damageable::Team::Enemy, {});
  // Eight frames are 0.16 s, still inside the pulse; the full second further down outlasts it.
  Frames(8);
  EXPECT_EQ(std::string(vignette.GetComponent<engine::Animator>()->CurrentState().name), "Pulse");
  EXPECT_GT(top.LocalScale().y, 0.5f);
  Seconds(1);
  EXPECT_NEAR(top.LocalScale().y, 0.0f, 1e-4f) << "the pulse ends hidden again";
}

TEST_F(Feedback, AJumpBurstSpawnsWithinItsCountAndRadiusAndLandsAtItsHeight) {
  Prefab(R"({"name": "Coin"})");  // Prefabs/T1
  // Coins are counted as children of this object, next to the enemy, so the enemy needs a parent
  // that holds nothing else.
  engine::GameObject& holder = world.ActiveScene().CreateObject("Level");
  engine::GameObject& enemy = Spawn(R"({"name": "Enemy", "position": [3, 1.5, -2], "components": [
      {"class": "DoJumpSpawner", "fields": {"Prefab": "Prefabs/T1", "RadiusMin": 1, "RadiusMax": 2,
          "JumpPowerMin": 1, "JumpPowerMax": 2, "Duration": 0.4, "YTargetPosition": 0.25,
          "SpawnCountsMin": 2, "SpawnCountsMax": 4}}]})");
  enemy.transform().SetParent(&holder.transform(), true);
  // A fixed seed makes the draws repeatable. Thirty bursts are enough for each count from 2 to 4
  // to turn up, which also shows that the maximum is included.
  engine::GameRandom().Seed(5);
  std::set<std::size_t> counts;
  std::size_t before = 0;
  for (int burst = 0; burst < 30; ++burst) {
    enemy.GetComponent<game::DoJumpSpawner>()->Spawn();
    // Longer than the 0.4 s jump, so each burst has landed before the next one and before the
    // positions are read.
    Seconds(0.5);
    const std::size_t now = holder.transform().ChildCount() - 1;  // less the enemy itself
    // `before` holds the coins of earlier bursts: with 5 there and 8 now, this burst gave 3.
    counts.insert(now - before);
    before = now;
  }
  EXPECT_EQ(counts, (std::set<std::size_t>{2, 3, 4}));
  for (std::size_t i = 0; i < holder.transform().ChildCount(); ++i) {
    const engine::Transform& coin = holder.transform().Child(i);
    if (&coin == &enemy.transform()) continue;
    const glm::vec3 at = coin.Position();
    EXPECT_NEAR(at.y, 0.25f, 1e-4f);
    // The distance is taken on the ground plane from the enemy at x 3, z -2, with a little room
    // for rounding.
    EXPECT_LE(std::hypot(at.x - 3.0f, at.z + 2.0f), 2.0f + 1e-4f);
  }
}

TEST_F(Feedback, WinParticlesWaitStillAndPlayOnEveryWin) {
  engine::GameObject& win = Place("Prefabs/Feedback/WinParticles", {0, 0, 0});
  const auto systems = win.GetComponentsInChildren<engine::ParticleSystem>();
  ASSERT_EQ(systems.size(), 4u);
  systems[0]->Play();  // even one started by hand is stopped at start
  Frames(2);
  for (const auto* system : systems) EXPECT_FALSE(system->IsEmitting());
  game::EventManager::Invoke(game::MainEnumEvent::Win);
  for (const auto* system : systems) EXPECT_TRUE(system->IsEmitting());
  // Long enough for emission to end and the last particles to die: `IsPlaying` is checked here,
  // where the earlier checks ask about emission.
  Seconds(4);
  for (const auto* system : systems) EXPECT_FALSE(system->IsPlaying());
  game::EventManager::Invoke(game::MainEnumEvent::Win);
  for (const auto* system : systems) EXPECT_TRUE(system->IsEmitting()) << "again on the next win";
}

TEST_F(Feedback, AHitLeavesOneSelfRemovingEffectWhereTheTargetStands) {
  engine::GameObject& enemy = Spawn(R"({"name": "Enemy", "position": [2, 0, 5], "components": [
      {"class": "Damageable", "fields": {"_team": "Enemy", "_maxHp": 30}},
      {"class": "BloadEmitor", "fields": {"_bloadPrefab": "Prefabs/Feedback/HitSparkEnemy"}}]})");
  Frames(1);
  // Two hits with no frame between them must give two separate effects, not one shared or
  // restarted.
  Hit(*enemy.GetComponent<Damageable>(), 5);
  Hit(*enemy.GetComponent<Damageable>(), 5);
  Frames(2);
  const auto sparks = world.ActiveScene().FindObjectsOfType<engine::ParticleSystem>();
  ASSERT_EQ(sparks.size(), 4u) << "two effects of two systems each";
  // The systems are children of the effect's root, so it is the parent that stands at the target's
  // position.
  EXPECT_EQ(sparks[0]->gameObject().Parent()->transform().Position(), glm::vec3(2, 0, 5));
  EXPECT_FALSE(sparks[0]->Particles().empty());
  // The effects are destroyed during this second, so the pointers in `sparks` must not be used
  // afterwards; the check searches the scene anew.
  Seconds(1);
  EXPECT_TRUE(world.ActiveScene().FindObjectsOfType<engine::ParticleSystem>().empty()) << "each removes itself";
}

// Each reference the feedback templates' code uses unchecked, taken out of the shipped file.
TEST_F(Feedback, AFeedbackTemplateWithoutARequiredReferenceIsRefusedNamingClassObjectAndField) {
  const struct {
    const char* file;
    const char* component;  // JSON pointer to the component, in the shipped file
    const char* field;
    const char* cls;
  } cases[] = {{"Prefabs/Feedback/HealthBarEnemy", "/template/components/0", "_fill", "WorldProgressBar"},
               {"UI/CartHPBar", "/template/components/3", "Slider", "CartHPBar"},
               {"UI/CartHPBar", "/template/components/3", "CanvasGroup", "CartHPBar"},
               {"Prefabs/Feedback/CoinBurst", "/template/components/2", "Prefab", "DoJumpSpawner"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    // The file is read again for each case, so one removed field never carries over into the next.
    std::ifstream in(assets / (std::string(c.file) + ".json"));
    nlohmann::json broken = nlohmann::json::parse(in);
    nlohmann::json& component = broken.at(nlohmann::json::json_pointer(c.component));
    // Guards the JSON pointer: if the components in the shipped file are reordered, the test stops
    // here instead of removing a field from the wrong one.
    ASSERT_EQ(component.at("class"), c.cls);
    component.at("fields").erase(c.field);
    // The field name makes the path differ from case to case, as in Prefabs/Broken_fill and
    // Prefabs/BrokenSlider.
    ExpectRefusedAtLoad(Store(), assets.Path(), broken, std::string("Prefabs/Broken") + c.field, c.component, c.field, c.cls);
  }
}

}  // namespace
}  // namespace gametest
