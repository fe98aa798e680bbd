/*
 * Checks how a world finds objects, replaces scenes at once or over several frames, and creates
 * its services. FakeSource stands in for real scene content: Prepare turns a name into a list of
 * root names, or throws, and Build makes the objects from it. PiecewiseSource splits the reading
 * into counted steps that move the manual clock, so that tests can work out exactly how many steps
 * fit into a frame's time budget.
 */
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace {

using engine::GameObject;

struct Marker : engine::Component {};
struct Special : Marker {};

// Scenes made of named root objects with one Marker each; "broken" fails to read.
class FakeSource : public engine::SceneSource {
 public:
  struct Prepared : engine::PreparedScene {
    std::vector<std::string> roots;
  };
  int prepareCalls = 0;

  std::unique_ptr<engine::PreparedScene> Prepare(const std::string& name) override {
    ++prepareCalls;
    // Fails while preparing, before Build has touched a scene, so the current scene can stay in
    // place.
    if (name == "broken") throw std::runtime_error("broken.json: /objects: not an array");
    auto p = std::make_unique<Prepared>();
    p->roots = {name + ".a", name + ".b"};
    return p;
  }
  void Build(engine::PreparedScene& prepared, engine::Scene& scene) override {
    // The cast relies on Prepare being the source of the object handed in; it creates no other
    // type.
    for (auto& name : static_cast<Prepared&>(prepared).roots) {
      auto root = std::make_unique<GameObject>(name);
      root->AddComponent<Marker>();
      scene.Adopt(std::move(root));
    }
  }
};

struct SceneStage {
  engine::ManualClock clock;
  engine::World world{clock};
  FakeSource* source;

  SceneStage() {
    auto owned = std::make_unique<FakeSource>();
    source = owned.get();
    world.SetSceneSource(std::move(owned));
  }
  void Frame() {
    clock.Advance(0.02);
    world.Tick();
  }
};

TEST(Scene, FindsComponentsByClassOnObjectChildrenAndScene) {
  SceneStage s;
  auto& root = s.world.ActiveScene().CreateObject("root");
  auto& a = root.CreateChild("a");
  auto& b = a.CreateChild("b");
  auto& hidden = root.CreateChild("hidden");
  a.AddComponent<Marker>();
  auto& special = b.AddComponent<Special>();
  hidden.AddComponent<Special>();
  hidden.SetActive(false);

  EXPECT_EQ(b.GetComponent<Marker>(), &special) << "a subclass answers for its base";
  EXPECT_EQ(a.GetComponent<Special>(), nullptr);
  // Inactive objects are left out unless the argument is true: a and b give 2, and hidden makes it
  // 3.
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 2u);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>(true).size(), 3u);
  EXPECT_EQ(root.GetComponentInChildren<Special>(), &special);
  EXPECT_EQ(b.GetComponentInParent<Marker>(), &special);
  EXPECT_EQ(s.world.ActiveScene().FindObjectsOfType<Special>().size(), 1u);
  EXPECT_EQ(s.world.ActiveScene().Find("root/a/b"), &b);
  // A bare name is found at any depth, while a path with slashes must name every step from the
  // root.
  EXPECT_EQ(s.world.ActiveScene().Find("b"), &b);
  EXPECT_EQ(s.world.ActiveScene().Find("root/b"), nullptr) << "a path names direct children";
}

TEST(Scene, LoadReplacesTheSceneAndPersistentObjectsSurvive) {
  SceneStage s;
  s.world.LoadScene("first");
  auto& keeper = s.world.ActiveScene().CreateObject("keeper");
  s.world.DontDestroyOnLoad(keeper);
  // A handle reads as false once its object is gone, where a plain pointer would dangle after the
  // next load.
  engine::Handle<GameObject> firstA = s.world.ActiveScene().Find("first.a");

  s.world.LoadScene("second");
  EXPECT_EQ(s.world.ActiveScene().Name(), "second");
  EXPECT_FALSE(firstA) << "objects of the old scene are gone";
  EXPECT_NE(s.world.ActiveScene().Find("second.b"), nullptr);
  EXPECT_EQ(s.world.PersistentScene().Find("keeper"), &keeper);
  EXPECT_TRUE(keeper.ActiveInHierarchy());
}

TEST(Scene, FailedLoadKeepsTheCurrentScene) {
  SceneStage s;
  s.world.LoadScene("first");
  EXPECT_THROW(s.world.LoadScene("broken"), std::runtime_error);
  EXPECT_EQ(s.world.ActiveScene().Name(), "first");
  EXPECT_NE(s.world.ActiveScene().Find("first.a"), nullptr);
}

TEST(Scene, LoadRequestedDuringAFrameHappensAtItsEnd) {
  struct Loader : engine::Component {
    // A load at this point would destroy the component whose Update is still running, so the world
    // puts it off.
    void Update() override { world()->LoadScene("next"); }
  };
  SceneStage s;
  s.world.ActiveScene().CreateObject("loader").AddComponent<Loader>();
  s.Frame();
  EXPECT_EQ(s.world.ActiveScene().Name(), "next");
}

TEST(Scene, AsyncLoadReportsProgressAndWaitsForActivation) {
  SceneStage s;
  s.world.LoadScene("first");
  auto& load = s.world.LoadSceneAsync("second");
  load.SetAllowSceneActivation(false);
  EXPECT_EQ(load.Progress(), 0.0f);

  s.Frame();
  // One frame is enough to read this source. Reading accounts for the first 0.9 of the progress,
  // and activating the scene for the rest.
  EXPECT_FLOAT_EQ(load.Progress(), 0.9f);
  s.Frame();
  s.Frame();
  EXPECT_FALSE(load.IsDone()) << "held at 0.9 until activation is allowed";
  EXPECT_EQ(s.world.ActiveScene().Name(), "first");

  load.SetAllowSceneActivation(true);
  s.Frame();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(load.Progress(), 1.0f);
  EXPECT_EQ(s.world.ActiveScene().Name(), "second");
}

TEST(Scene, AsyncLoadOfBadContentEndsWithTheErrorAndKeepsTheScene) {
  SceneStage s;
  s.world.LoadScene("first");
  auto& load = s.world.LoadSceneAsync("broken");
  s.Frame();
  // A failed load also counts as done, so callers have to look at Error to tell it from a
  // successful one.
  EXPECT_TRUE(load.IsDone());
  EXPECT_NE(load.Error().find("broken.json"), std::string::npos);
  EXPECT_EQ(s.world.ActiveScene().Name(), "first");
}

// A source whose reading takes `pieces` steps, each costing `pieceSeconds` of the clock.
class PiecewiseSource : public FakeSource {
 public:
  // Keeps a reference to the clock, which must outlive the source; the tests declare the clock
  // before the world that owns the source.
  PiecewiseSource(engine::ManualClock& clock, int pieces, double pieceSeconds)
      : _clock(clock), _pieces(pieces), _pieceSeconds(pieceSeconds) {}

  int piecesRead = 0;

  std::unique_ptr<engine::SceneReading> StartReading(const std::string& name) override {
    struct Reading : engine::SceneReading {
      PiecewiseSource& source;
      std::string name;
      int read = 0;
      Reading(PiecewiseSource& s, std::string n) : source(s), name(std::move(n)) {}
      void Step() override {
        // Moves the clock by the cost of a piece, which is how the world sees its time budget
        // being used up.
        source._clock.Advance(source._pieceSeconds);
        ++read;
        ++source.piecesRead;
      }
      bool Done() const override { return read == source._pieces; }
      float Progress() const override { return static_cast<float>(read) / static_cast<float>(source._pieces); }
      // The scene is prepared here, after the last piece, so a bad name would throw at this point
      // and not in Step.
      std::unique_ptr<engine::PreparedScene> Take() override { return source.Prepare(name); }
    };
    return std::make_unique<Reading>(*this, name);
  }

 private:
  engine::ManualClock& _clock;
  int _pieces;
  double _pieceSeconds;
};

TEST(Scene, AsyncLoadReadsOnePieceAFrameOnANoughtBudgetAndShowsHowFarItGot) {
  engine::ManualClock clock;
  engine::World world(clock);
  world.SetSceneSource(std::make_unique<PiecewiseSource>(clock, 4, 0.0));
  world.SetAsyncLoadBudget(0);
  // Held through a handle because a later load replaces this one, which the last check relies on.
  engine::Handle<engine::AsyncSceneLoad> load = &world.LoadSceneAsync("second");
  std::vector<float> progress;
  for (int frame = 0; frame < 6; ++frame) {
    clock.Advance(0.02);
    world.Tick();
    progress.push_back(load->Progress());
  }
  // Progress is 0.9 times the share read: one of four pieces gives 0.225. The fourth frame reads
  // the last piece and stops at 0.9, and the fifth activates the scene.
  EXPECT_EQ(progress, (std::vector<float>{0.9f * 0.25f, 0.9f * 0.5f, 0.9f * 0.75f, 0.9f, 1.0f, 1.0f}));
  EXPECT_EQ(world.ActiveScene().Name(), "second");

  world.LoadSceneAsync("first");
  EXPECT_FALSE(load) << "a new load replaces the finished one, and its handle reads as gone";
}

TEST(Scene, AsyncLoadGoesOnWithinAFrameUntilItsBudgetIsSpent) {
  engine::ManualClock clock;
  engine::World world(clock);
  auto owned = std::make_unique<PiecewiseSource>(clock, 10, 0.005);
  PiecewiseSource& source = *owned;
  world.SetSceneSource(std::move(owned));
  world.SetAsyncLoadBudget(0.012);
  engine::AsyncSceneLoad& load = world.LoadSceneAsync("second");
  world.Tick();
  EXPECT_EQ(source.piecesRead, 3) << "pieces at 0, 5 and 10 ms began within the 12 ms";
  world.Tick();
  EXPECT_EQ(source.piecesRead, 6);
  // The third tick brings the count to 9 and the fourth reads the last piece. The limit of three
  // ticks leaves room for activation and ends the loop if the load never finishes.
  for (int frame = 0; frame < 3 && !load.IsDone(); ++frame) world.Tick();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(source.piecesRead, 10);
  EXPECT_EQ(world.ActiveScene().Name(), "second");
}

}  // namespace

namespace {

struct Counter : engine::WorldService {
  // Services are constructed with the world they belong to, so this constructor is needed even
  // though the argument goes unused.
  explicit Counter(engine::World&) {}
  int value = 0;
};

TEST(World, ServicesAreMadeOnceOnFirstUse) {
  engine::ManualClock clock;
  engine::World world(clock);
  // FindService looks without creating, so it gives null until Service has made the object. The
  // value 3 surviving a second Service call shows that the same object comes back.
  EXPECT_EQ(world.FindService<Counter>(), nullptr);
  world.Service<Counter>().value = 3;
  EXPECT_EQ(world.Service<Counter>().value, 3);
  EXPECT_EQ(world.FindService<Counter>(), &world.Service<Counter>());
}

}  // namespace
