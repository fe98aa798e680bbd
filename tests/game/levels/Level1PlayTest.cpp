#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>

#include "engine/content/FileSceneSource.h"
#include "engine/content/ResourceStore.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/render/Ray.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/time/Clock.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/cart/Cart.h"
#include "game/cart/Door.h"
#include "game/cart/LevelCart.h"
#include "game/cart/MoveToPath.h"
#include "game/combat/Damageable.h"
#include "game/combat/enemies/Enemy.h"
#include "game/combat/enemies/EnemySpot.h"
#include "game/combat/finish/FinishStarter.h"
#include "game/core/events/EventDisposal.h"
#include "game/core/events/EventEnums.h"
#include "game/core/events/EventManager.h"
#include "game/core/flow/GameLogic.h"
#include "game/core/flow/Player.h"
#include "game/economy/CollectableCurrency.h"
#include "game/economy/Currency.h"
#include "game/levels/DestroyOnLevelLoad.h"
#include "game/levels/LevelManager.h"
#include "game/levels/LevelStage.h"
#include "game/meta/tracking/VariableTracker.h"
#include "game/persistence/SaveSystem.h"
#include "game/persistence/StoreSavingType.h"
#include "game/squad/Joystick.h"
#include "game/squad/Squad.h"
#include "game/squad/SquadJoiner.h"
#include "support/DailyRewardTaken.h"
#include "support/TempDir.h"

namespace {

constexpr int kWidth = 720;
constexpr int kHeight = 1280;
// Level1's place in the level sequence: after the two tutorials.
constexpr int kLevel1Position = 2;
// The shipped stick's ring: a finger this far from the centre pushes it all the way.
constexpr float kStickRadius = 120;

game::Currency& CoinsAsset() {
  return dynamic_cast<game::Currency&>(engine::ResourceStore::Main().Load("Currencies/Coins"));
}

// The shipped game scene on Level1, headless (nothing is drawn), on a save of its own, with a
// scripted finger on the drag stick, in fixed frames of 1/60 s.
class Level1Play : public testing::Test {
 protected:
  void SetUp() override {
    engine::OpenPlatformStore(dir / "save.db");
    game::StoreSavingType::ResetCachedCountForTests();
    game::LevelManager::ResetStaticStateForTests();
    game::VariableTracker::ResetForTests();
    test::TakeTodaysDailyReward();
    // The bullets' spread draws from it: every run of the level plays alike.
    engine::GameRandom().Seed(7);
    if (startPosition) {
      game::SaveSystem::Save("LevelIndex", *startPosition);
      game::SaveSystem::Save("RealLevelIndex", *startPosition);
    }
    game::AddTo(game::EventManager::Add(game::MainEnumEvent::Fail, [this] { ++fails; }), subscriptions);
    game::AddTo(game::EventManager::Add(game::MainEnumEvent::Win, [this] { ++wins; }), subscriptions);
    world.Service<engine::Screen>().SetSize(kWidth, kHeight);
    world.Service<engine::Input>().SetSource(&finger);
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(engine::ResourceStore::Main()));
    world.LoadScene("Game");
    Run(30);  // the start popup is up
    ASSERT_NE(game::Joystick::Instance(), nullptr);
    ASSERT_NE(Squad(), nullptr) << "the level brings its squad";
    ASSERT_NE(Cart(), nullptr) << "and its cart";
  }
  void Run(int frames) {
    for (int i = 0; i < frames; ++i) {
      clock.Advance(1.0 / 60.0);
      world.Tick();
    }
  }
  long long Next() const { return world.time().FrameCount() + 1; }
  glm::vec2 StickCentre() const {
    return game::Joystick::Instance()->gameObject().GetComponent<engine::RectTransform>()->ScreenRect().Center();
  }
  // The first touch starts the level, as a player's does.
  void PressAndStart() {
    finger.Press(Next(), StickCentre());
    finger.Move(Next() + 1, StickCentre() + glm::vec2(0, 1));
    Run(30);  // the start popup closes
    ASSERT_TRUE(game::GameLogic::Instance()->IsStarted()) << "the first press starts the level";
  }
  // The finger drags the stick so the squad heads for `goal` on the ground, slowing down near it.
  void SteerTowards(glm::vec3 goal) {
    const glm::vec3 at = game::Player::Instance()->transform().Position();
    glm::vec2 way{goal.x - at.x, goal.z - at.z};
    const float length = glm::length(way);
    way = length > 0.05f ? way / length * std::min(1.0f, length / 1.5f) : glm::vec2(0.0f);
    finger.Move(Next(), StickCentre() + way * kStickRadius);
  }
  // A steady player's frame: the squad a little ahead of the cart on its route, or stepping
  // aside to a free character the cart is passing.
  void SteadyFrame() {
    glm::vec3 goal = CartPosition() + Cart()->MoveToPath()->TargetPosNormal() * 2.5f;
    for (const game::SquadJoiner* free : FreeCharacters()) {
      if (glm::distance(free->transform().Position(), CartPosition()) < 6.5f) {
        goal = free->transform().Position();
        break;
      }
    }
    SteerTowards(goal);
    Run(1);
  }

  game::Squad* Squad() const {
    const game::Player* player = game::Player::Instance();
    return player ? player->AttachedSquad() : nullptr;
  }
  game::Cart* Cart() {
    const auto* spot = world.ActiveScene().FindObjectOfType<game::LevelCart>();
    return spot ? spot->Cart() : nullptr;
  }
  glm::vec3 CartPosition() { return Cart()->transform().Position(); }
  template <class T>
  std::vector<T*> All() {
    return world.ActiveScene().template FindObjectsOfType<T>();
  }
  std::vector<game::SquadJoiner*> FreeCharacters() {
    std::vector<game::SquadJoiner*> free;
    for (game::SquadJoiner* joiner : All<game::SquadJoiner>()) {
      if (!joiner->AttachedSquad() && joiner->Enabled()) free.push_back(joiner);
    }
    return free;
  }

  // Where in the level sequence the save stands; none for a fresh save.
  std::optional<int> startPosition = kLevel1Position;
  test::TempDir dir;
  gametest::RunReset reset;
  engine::ManualClock clock;
  engine::World world{clock};
  engine::ScriptedInputSource finger;
  game::EventDisposal subscriptions;
  int fails = 0;
  int wins = 0;
};

TEST_F(Level1Play, ASteadyFingerEscortsTheCartThroughBothDoorsToTheEndOfItsRoute) {
  int completed = 0;
  Cart()->Events.CompletedPath.AddListener([&] { ++completed; });
  int merges = 0;
  Squad()->Merged.Add([&] { ++merges; });
  const std::size_t freeAtStart = FreeCharacters().size();
  ASSERT_EQ(freeAtStart, 6u) << "six free characters stand along the way";
  const std::vector<game::EnemySpot*> spots = All<game::EnemySpot>();
  ASSERT_EQ(spots.size(), 6u);
  for (const game::EnemySpot* spot : spots) ASSERT_NE(spot->Enemy(), nullptr) << "every spot got its enemy from a pool";
  const std::vector<game::Door*> doors = All<game::Door>();
  ASSERT_EQ(doors.size(), 2u);

  PressAndStart();
  for (int frame = 0; frame < 60 * 120 && completed == 0 && fails == 0; ++frame) SteadyFrame();

  EXPECT_EQ(fails, 0);
  EXPECT_EQ(completed, 1) << "the cart reached the end of its route";
  EXPECT_TRUE(FreeCharacters().empty()) << "every free character was recruited";
  EXPECT_GE(merges, 1) << "the squad merged at the gate";
  for (const game::Door* door : doors) EXPECT_FALSE(door->Damageable->IsAlive()) << "both doors were broken";
  for (const game::EnemySpot* spot : spots) {
    EXPECT_TRUE(spot->IsAwake()) << spot->gameObject().Name() << " saw the squad coming";
    const game::Enemy* enemy = spot->Enemy();
    EXPECT_TRUE(!enemy || !enemy->Damagable()->IsAlive() || !enemy->gameObject().ActiveInHierarchy())
        << spot->gameObject().Name() << "'s enemy was killed";
  }
  EXPECT_FALSE(Squad()->Joiners().empty());
}

TEST_F(Level1Play, TheCartStopsWhileTheSquadWalksAwayAndRollsOnWhenItComesBack) {
  PressAndStart();
  for (int i = 0; i < 60; ++i) {
    SteerTowards(CartPosition() + glm::vec3(0, 0, 2));
    Run(1);
  }
  ASSERT_TRUE(Cart()->MoveToPath()->IsTravelling()) << "rolling with the squad beside it";
  const glm::vec3 back = game::Player::Instance()->transform().Position() - glm::vec3(0, 0, 12);
  for (int i = 0; i < 150; ++i) {
    SteerTowards(back);
    Run(1);
  }
  const glm::vec3 stoppedAt = CartPosition();
  Run(30);
  EXPECT_FALSE(Cart()->MoveToPath()->IsTravelling()) << "left behind, the cart waits";
  EXPECT_LT(glm::distance(CartPosition(), stoppedAt), 1e-4f);
  for (int i = 0; i < 240; ++i) {
    SteerTowards(CartPosition() + glm::vec3(0, 0, 2));
    Run(1);
  }
  EXPECT_TRUE(Cart()->MoveToPath()->IsTravelling()) << "and rolls on once the squad is back";
  EXPECT_GT(CartPosition().z, stoppedAt.z + 0.5f);
}

TEST_F(Level1Play, TheLevelIsLostWhenTheCartDies) {
  PressAndStart();
  Cart()->Damageable()->Kill();
  Run(2);
  EXPECT_EQ(fails, 1);
  EXPECT_EQ(wins, 0);
}

TEST_F(Level1Play, TheLevelIsLostWhenTheLastMemberDies) {
  PressAndStart();
  const std::vector<engine::Handle<game::SquadJoiner>> members = Squad()->Joiners();
  ASSERT_GE(members.size(), 2u);
  for (std::size_t i = 0; i + 1 < members.size(); ++i) members[i]->gameObject().GetComponent<game::Damageable>()->Kill();
  Run(2);
  EXPECT_EQ(fails, 0) << "one member is still standing";
  members.back()->gameObject().GetComponent<game::Damageable>()->Kill();
  Run(2);
  EXPECT_EQ(fails, 1);
}

TEST_F(Level1Play, InPlayTheStickFloatsToWhereAFingerGoesDownInTheLowerHalfAndHidesWhenItLifts) {
  game::Joystick& stick = *game::Joystick::Instance();
  const engine::GameObject& base = *stick.gameObject().Find("Base");
  const auto baseCentre = [&] { return base.GetComponent<engine::RectTransform>()->ScreenRect().Center(); };
  const auto shown = [&] { return base.GetComponent<engine::CanvasGroup>()->Alpha(); };
  const glm::vec2 place = StickCentre();
  // On the start popup a press beside the stick is the shop's, not the stick's.
  const glm::vec2 onTheShop{150, 300};
  finger.Press(Next(), onTheShop);
  finger.Release(Next() + 2, onTheShop);
  Run(10);
  ASSERT_FALSE(game::GameLogic::Instance()->IsStarted()) << "only the stick starts the level";
  EXPECT_EQ(baseCentre(), place);

  PressAndStart();
  finger.Release(Next(), StickCentre());
  Run(2);
  EXPECT_EQ(shown(), 0.0f) << "in play the stick waits hidden";
  const glm::vec2 down{200, 250};
  finger.Press(Next(), down);
  Run(2);
  EXPECT_EQ(shown(), 1.0f);
  EXPECT_NEAR(glm::distance(baseCentre(), down), 0.0f, 0.5f) << "under the finger";
  finger.Move(Next(), down + glm::vec2(60, 0));
  Run(2);
  EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-3f) << "measured from where the finger went down";
  EXPECT_NEAR(stick.Direction().y, 0.0f, 1e-3f);
  finger.Release(Next(), down + glm::vec2(60, 0));
  Run(2);
  EXPECT_EQ(stick.Direction(), glm::vec2(0.0f));
  EXPECT_EQ(shown(), 0.0f);
  EXPECT_EQ(baseCentre(), place) << "back at its place";

  const glm::vec2 high{360, 1000};
  finger.Press(Next(), high);
  finger.Move(Next() + 1, high + glm::vec2(60, 0));
  Run(3);
  EXPECT_EQ(stick.Direction(), glm::vec2(0.0f)) << "the upper half is not the stick's";
  EXPECT_EQ(shown(), 0.0f);
  finger.Release(Next(), high);
  Run(1);

  game::LevelManager::Restart();
  Run(2);
  EXPECT_EQ(shown(), 1.0f) << "the next start popup shows the stick at its place";
  EXPECT_EQ(baseCentre(), place);
}

TEST_F(Level1Play, AFallenEnemysCoinsAreCollectedForOneCoinEachAndGoWithTheLevel) {
  PressAndStart();
  const std::vector<game::EnemySpot*> spots = All<game::EnemySpot>();
  ASSERT_FALSE(spots.empty());
  spots.front()->Enemy()->Damagable()->Kill();
  Run(60);  // the burst has landed
  std::vector<game::DestroyOnLevelLoad*> burst = All<game::DestroyOnLevelLoad>();
  ASSERT_FALSE(burst.empty()) << "the enemy's death knocks coins out of it";
  ASSERT_LE(burst.size(), 2u) << "a small burst";
  const int before = CoinsAsset().Count();
  auto* coin = burst.front()->gameObject().GetComponent<game::CollectableCurrency>();
  ASSERT_NE(coin, nullptr);
  coin->transform().SetPosition(Squad()->Joiners().front()->transform().Position());
  Run(120);  // touched, and flown to the counter
  EXPECT_EQ(CoinsAsset().Count(), before + 1);
  EXPECT_EQ(All<game::DestroyOnLevelLoad>().size(), burst.size() - 1) << "the taken coin went";

  spots.back()->Enemy()->Damagable()->Kill();
  Run(2);  // another burst still in the air
  ASSERT_GT(All<game::DestroyOnLevelLoad>().size(), burst.size() - 1);
  game::LevelManager::Restart();
  Run(2);
  EXPECT_TRUE(All<game::DestroyOnLevelLoad>().empty()) << "no coin of the last level is left lying about";
  EXPECT_EQ(CoinsAsset().Count(), before + 1) << "and none was paid on the way out";
}

// Drawn offscreen at a phone's size from the game scene's camera; the picture is kept as
// levels/Level1Play.png under the build's test folder for a person to look at.
class Level1OnScreen : public Level1Play {
 protected:
  void SetUp() override {
    try {
      context = std::make_unique<engine::OffscreenContext>(kWidth, kHeight);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no offscreen OpenGL on this machine: " << e.what();
    }
    world.Service<engine::Renderer>().Attach(*context);
    Level1Play::SetUp();
  }
  void TearDown() override {
    if (context) world.Service<engine::Renderer>().Detach();
  }
  // This frame's picture, kept as levels/<name>.png for a person to look at.
  engine::Image Snap(const std::string& name) const {
    engine::Image image = context->ReadPixels();
    if (const char* tmp = std::getenv("SE_TEST_TMP")) {
      const std::filesystem::path folder = std::filesystem::path(tmp) / "levels";
      std::filesystem::create_directories(folder);
      image.WritePng(folder / (name + ".png"));
    }
    return image;
  }
  static engine::Color PixelAt(const engine::Image& image, glm::vec2 at) {
    return image.Pixel(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
  }
  engine::Color PixelAt(const engine::Image& image, glm::vec3 point) {
    return PixelAt(image, glm::vec2(engine::Camera::Main(world)->WorldToScreenPoint(point)));
  }
  // How many of a member's body points show the squad's blue (members in a column may hide
  // part of each other, not all of one).
  int BluePoints(const engine::Image& image, const game::SquadJoiner& member) {
    int blue = 0;
    for (const float height : {0.6f, 0.8f, 0.95f, 1.1f}) {
      const engine::Color seen = PixelAt(image, member.transform().Position() + glm::vec3(0, height, 0));
      blue += seen.b > seen.r + 0.3f ? 1 : 0;
    }
    return blue;
  }
  static bool OnScreen(glm::vec3 seen) {
    return seen.z > 0 && seen.x >= 0 && seen.x < kWidth && seen.y >= 0 && seen.y < kHeight;
  }
  std::unique_ptr<engine::OffscreenContext> context;
};

TEST_F(Level1OnScreen, InPlayTheSquadTheCartTheEnemiesAndTheCoinsTellApart) {
  PressAndStart();
  // Into the first fight: the squad has met its first enemy and the bullets fly.
  const std::vector<game::EnemySpot*> spots = All<game::EnemySpot>();
  const auto anyAwake = [&] {
    return std::any_of(spots.begin(), spots.end(), [](const game::EnemySpot* spot) { return spot->IsAwake(); });
  };
  for (int frame = 0; frame < 60 * 30 && !anyAwake(); ++frame) SteadyFrame();
  ASSERT_TRUE(anyAwake());
  for (int frame = 0; frame < 20; ++frame) SteadyFrame();
  const engine::Image image = Snap("Level1Play");
  const engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  const glm::vec3 squad = game::Player::Instance()->transform().Position();
  const glm::vec3 seen = camera->WorldToScreenPoint(squad);
  EXPECT_GT(seen.x, kWidth * 0.25f) << "the camera keeps the squad in view";
  EXPECT_LT(seen.x, kWidth * 0.75f);
  EXPECT_GT(seen.y, kHeight * 0.45f) << "above the stick";
  EXPECT_LT(seen.y, kHeight * 0.65f) << "with the route ahead above it";
  const auto pixelAt = [&](glm::vec3 point) {
    const glm::vec3 at = camera->WorldToScreenPoint(point);
    return image.Pixel(static_cast<int>(at.x), kHeight - 1 - static_cast<int>(at.y));
  };
  const engine::Color cart = pixelAt(CartPosition() + glm::vec3(0, 0.8f, 0));
  EXPECT_GT(cart.b, cart.g + 0.15f) << "the cart's purple, apart from the sandy road";
  const engine::Color member = pixelAt(Squad()->Joiners().front()->transform().Position() + glm::vec3(0, 0.95f, 0));
  EXPECT_GT(member.b, member.r + 0.3f) << "a member's blue";
  const auto awake = std::find_if(spots.begin(), spots.end(), [](const game::EnemySpot* spot) { return spot->IsAwake(); });
  const engine::Color enemy = pixelAt((*awake)->Enemy()->transform().Position() + glm::vec3(0, 1.0f, 0));
  EXPECT_GT(enemy.r, enemy.g + 0.3f) << "the woken enemy's red";
  EXPECT_GT(enemy.r, enemy.b + 0.3f);
}

// The squad mostly walks just ahead of the cart, on the side away from the camera: the cart's
// body must not hide it.
TEST_F(Level1OnScreen, MembersWalkingJustAheadOfTheCartStayInSight) {
  PressAndStart();
  const game::MoveToPath& route = *Cart()->MoveToPath();
  for (const float ahead : {1.6f, 2.2f}) {
    for (int frame = 0; frame < 90; ++frame) {
      SteerTowards(CartPosition() + route.TargetPosNormal() * ahead);
      Run(1);
    }
    ASSERT_TRUE(route.IsTravelling()) << "the squad escorts the cart";
    const engine::Image image = Snap("AheadOfTheCart" + std::to_string(static_cast<int>(ahead * 10)));
    const glm::vec3 nose = CartPosition() + route.TargetPosNormal() * 1.25f;
    for (const engine::Handle<game::SquadJoiner>& member : Squad()->Joiners()) {
      const glm::vec3 at = member->transform().Position();
      if (glm::dot(at - nose, route.TargetPosNormal()) < 0) continue;  // beside or behind the cart: not this case
      EXPECT_GE(BluePoints(image, *member), 2)
          << "a member " << glm::distance(at, nose) << " m ahead of the cart's nose shows (squad " << ahead
          << " m ahead of the cart)";
    }
  }
}

// When the finish fight starts, the view turns to the fight: the squad, the cart and the waves
// rising ahead of them, not the hedge and the trees behind the arena.
TEST_F(Level1OnScreen, TheFinishViewFramesTheSquadTheCartAndTheWaves) {
  PressAndStart();
  // Played to the end of the route undrawn, which is quicker, and drawn from the finish on.
  world.Service<engine::Renderer>().Detach();
  bool started = false;
  game::AddTo(game::FinishStarter::FinishStarted.Add([&] { started = true; }), subscriptions);
  for (int frame = 0; frame < 60 * 120 && !started && fails == 0; ++frame) SteadyFrame();
  ASSERT_TRUE(started) << "the cart got to the finish";
  world.Service<engine::Renderer>().Attach(*context);
  const glm::vec3 line = game::Player::Instance()->transform().Position();
  finger.Release(Next(), StickCentre());  // the stick hides, and the squad holds the line
  Run(150);  // the switch has blended over and the waves stand up
  const engine::Image image = Snap("FinishFight");
  const engine::Camera& camera = *engine::Camera::Main(world);

  for (const engine::Handle<game::SquadJoiner>& member : Squad()->Joiners()) {
    EXPECT_GE(BluePoints(image, *member), 1) << "every member shows in the squad's blue";
  }
  const engine::Color cart = PixelAt(image, CartPosition() + glm::vec3(0, 0.8f, 0));
  EXPECT_GT(cart.b, cart.g + 0.15f) << "the cart's purple";
  int enemies = 0;
  int shown = 0;
  for (game::Damageable* enemy : game::Damageable::GetAllAllivedEnemysOfTeam(game::Damageable::Team::Player)) {
    if (!enemy->gameObject().ActiveInHierarchy()) continue;
    ++enemies;
    shown += OnScreen(camera.WorldToScreenPoint(enemy->transform().Position() + glm::vec3(0, 1, 0))) ? 1 : 0;
  }
  ASSERT_GE(enemies, 6) << "the waves are up";
  EXPECT_GE(shown, enemies * 9 / 10) << "the waves are in the frame";
  const glm::vec3 squad = camera.WorldToScreenPoint(Squad()->transform().Position());
  EXPECT_GT(squad.y, kHeight * 0.4f) << "the squad clear of the thumb at the bottom";
  // Up to just under the counters the view is on the arena's floor: the hedge at its back (18 m
  // ahead of the squad's line in Level1) and the trees beyond it are out of the picture.
  const auto groundAt = [&](float height) {
    const engine::Ray ray = camera.ScreenPointToRay({kWidth * 0.5f, kHeight * height});
    return ray.direction.y < 0 ? ray.GetPoint(-ray.origin.y / ray.direction.y) : glm::vec3(0, 0, 1e6f);
  };
  EXPECT_GT(groundAt(0.5f).z, CartPosition().z) << "the middle of the view is on the fight, ahead of the cart";
  EXPECT_LT(groundAt(0.85f).z, line.z + 18) << "not the hedge at the back of the arena, nor beyond it";
}

// Tutorial level 1 the way a new player first sees it: a fresh save, the stick's first press.
class Tutorial1OnScreen : public Level1OnScreen {
 protected:
  Tutorial1OnScreen() { startPosition.reset(); }
};

TEST_F(Tutorial1OnScreen, TheFirstFrameOfPlayShowsTheSquadTheCartTheRouteAndTheCoinCounter) {
  ASSERT_EQ(game::LevelManager::CurrentLevelData()->Path(), "Levels/Tutorial1");
  finger.Press(Next(), StickCentre());
  for (int frame = 0; frame < 60 && !game::GameLogic::Instance()->IsStarted(); ++frame) Run(1);
  ASSERT_TRUE(game::GameLogic::Instance()->IsStarted());
  const engine::Image image = Snap("Tutorial1FirstFrame");
  const engine::Camera* camera = engine::Camera::Main(world);
  ASSERT_NE(camera, nullptr);
  const auto pixel = [&](glm::vec2 at) { return PixelAt(image, at); };
  const auto pixelAt = [&](glm::vec3 point) { return PixelAt(image, point); };

  for (const engine::Handle<game::SquadJoiner>& member : Squad()->Joiners()) {
    EXPECT_GE(BluePoints(image, *member), 1) << "every member shows in the squad's blue";
  }
  const engine::Color cart = pixelAt(CartPosition() + glm::vec3(0, 0.8f, 0));
  EXPECT_GT(cart.b, cart.g + 0.15f) << "the cart's purple";
  EXPECT_GT(cart.r, cart.g + 0.15f);
  // The road the cart will take, beside the line of coins down its middle.
  const game::MoveToPath& route = *Cart()->MoveToPath();
  const glm::vec3 ahead = route.TargetPosNormal();
  const glm::vec3 beside = glm::normalize(glm::cross(ahead, glm::vec3(0, 1, 0)));
  for (const float metres : {6.0f, 10.0f}) {
    const glm::vec3 point = CartPosition() + ahead * metres + beside * 1.5f;
    const glm::vec3 seen = camera->WorldToScreenPoint(point);
    ASSERT_GT(seen.y, kHeight * 0.6f) << "the route runs up the screen ahead of the cart";
    ASSERT_LT(seen.y, static_cast<float>(kHeight));
    const engine::Color road = pixelAt(point);
    EXPECT_GT(road.r, road.b + 0.15f) << "the sandy road " << metres << " m ahead";
    EXPECT_GT(road.r, road.g - 0.05f) << "not the grass beside it";
  }
  const engine::Color grass = pixelAt(CartPosition() + ahead * 6.0f + beside * 8.0f);
  EXPECT_GT(grass.g, grass.r + 0.1f) << "off the road, the meadow";
  // The coin counter's gold coin, top right; its left edge clear of the dollar mark.
  const engine::GameObject* coin = world.ActiveScene().Find("Canvas/Coins/Coin");
  ASSERT_NE(coin, nullptr);
  const engine::Rect icon = coin->GetComponent<engine::RectTransform>()->ScreenRect();
  EXPECT_GT(icon.Center().x, kWidth * 0.5f);
  EXPECT_GT(icon.Center().y, kHeight * 0.85f);
  const engine::Color gold = pixel(icon.Center() - glm::vec2(icon.Size().x * 0.4f, 0));
  EXPECT_GT(gold.r, 0.8f) << "the counter's coin in gold";
  EXPECT_GT(gold.g, 0.55f);
  EXPECT_LT(gold.b, 0.35f);
}

}  // namespace
