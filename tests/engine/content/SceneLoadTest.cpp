/*
 * Loads one small level through a World and a FileSceneSource, at once and asynchronously, and
 * expects the same outcome from both. The level holds two probes, one on the first root and one
 * deep in the last, each looking for the other's object; a load that woke objects as it made them
 * would fail at least one. The asynchronous tests drive the load by ticking the world until it is
 * done. The last test compares the errors of both ways for a scene with bad content.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FileSceneSource.h"
#include "engine/scene/World.h"

namespace {

using contenttest::AwakeProbe;
using contenttest::ContentFixture;

// The first root probes objects that come after it in the file.
constexpr const char* kLevel = R"({"objects": [
  {"name": "Probe", "components": [{"class": "AwakeProbe", "fields": {"lookFor": "Far/Deep", "peer": "deepLink"}}]},
  {"name": "Middle", "children": [{"name": "Inner"}]},
  {"name": "Far", "position": [0, 0, 5], "children": [
    {"name": "Deep", "components": [{"class": "Link", "id": "deepLink", "fields": {"value": 5}},
                                    {"class": "AwakeProbe", "fields": {"lookFor": "Probe", "peer": "deepLink"}}]}]}
]})";

struct SceneLoading : ::testing::Test {
  ContentFixture fixture;
  engine::ManualClock clock;
  engine::World world{clock};

  void SetUp() override {
    // Written under "scenes/" but loaded as plain "Level 1": the source supplies the folder. It
    // must be set before a test loads a scene.
    fixture.Write("scenes/Level 1", kLevel);
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(fixture.store));
  }
  void TearDown() override { AwakeProbe::Records().clear(); }

  // A failed ASSERT leaves only this helper, not the calling test.
  void ExpectEverythingExistedAtEveryAwake() {
    const auto& records = AwakeProbe::Records();
    ASSERT_EQ(records.size(), 2u);
    for (const auto& seen : records) {
      SCOPED_TRACE(seen.object);
      EXPECT_TRUE(seen.foundLookFor);
      EXPECT_EQ(seen.peerValue, 5);
      // Probe, Middle, Inner, Far and Deep, whichever of the two probes is asking.
      EXPECT_EQ(seen.objectsInScene, 5);
    }
  }
};

TEST_F(SceneLoading, CreatesEveryObjectBeforeAnyAwake) {
  world.LoadScene("Level 1");
  EXPECT_EQ(world.ActiveScene().Name(), "Level 1");
  EXPECT_EQ(world.ActiveScene().Find("Far")->transform().Position(), glm::vec3(0, 0, 5));
  ExpectEverythingExistedAtEveryAwake();
}

TEST_F(SceneLoading, AsynchronouslyToo) {
  engine::AsyncSceneLoad& load = world.LoadSceneAsync("Level 1");
  // The limit of three frames keeps a load that never finishes from hanging the test.
  for (int frame = 0; frame < 3 && !load.IsDone(); ++frame) {
    clock.Advance(0.02);
    world.Tick();
  }
  ASSERT_TRUE(load.IsDone());
  EXPECT_TRUE(load.Error().empty()) << load.Error();
  ExpectEverythingExistedAtEveryAwake();
}

TEST_F(SceneLoading, AsynchronouslyOneRootAFrameWithTheReferencesBetweenThemSetLast) {
  // With a budget of zero each frame still does one step, which makes the steps visible one by
  // one.
  world.SetAsyncLoadBudget(0);
  engine::AsyncSceneLoad& load = world.LoadSceneAsync("Level 1");
  // Five steps share the first 0.9 of the progress, so each adds 0.18: 0.18 after the file, 0.72
  // after the third root, 0.9 after the references. The sixth frame activates the scene and gives
  // 1.
  std::vector<float> progress;
  while (!load.IsDone() && progress.size() < 10) {
    clock.Advance(0.02);
    world.Tick();
    progress.push_back(load.Progress());
    // The tick that finishes the load also runs the probes, so the records are empty only up to
    // the one before it.
    if (!load.IsDone()) {
      EXPECT_TRUE(AwakeProbe::Records().empty()) << "nothing of the scene runs before it is activated";
    }
  }
  // The file, three roots, the references; then activation.
  EXPECT_EQ(progress, (std::vector<float>{0.9f * (1.0f / 5), 0.9f * (2.0f / 5), 0.9f * (3.0f / 5), 0.9f * (4.0f / 5), 0.9f, 1.0f}));
  EXPECT_TRUE(load.Error().empty()) << load.Error();
  ExpectEverythingExistedAtEveryAwake();
}

TEST_F(SceneLoading, AsynchronouslyRefusesBadContentWithEveryProblemAsTheWholeLoadDoes) {
  fixture.Write("scenes/Bad", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]},
                                             {"name": "B", "components": [{"class": "Link", "fields": {"value": "x"}}]}]})");
  std::string whole;
  try {
    world.LoadScene("Bad");
  } catch (const std::exception& e) {
    whole = e.what();
  }
  // whole stays empty when nothing is thrown, so this also proves that the direct load was
  // refused.
  ASSERT_FALSE(whole.empty());
  world.SetAsyncLoadBudget(0);
  engine::AsyncSceneLoad& load = world.LoadSceneAsync("Bad");
  for (int frame = 0; frame < 10 && !load.IsDone(); ++frame) world.Tick();
  EXPECT_EQ(load.Error(), whole);
  EXPECT_NE(load.Error().find("/objects/0/components/0/class"), std::string::npos) << load.Error();
  // The first problem is given in full and the rest are counted: the unknown class in object 0,
  // then one more for the text value in object 1.
  EXPECT_NE(load.Error().find("and 1 more"), std::string::npos) << "the second root was read too: " << load.Error();
  // A refused load leaves the world in the scene it started with.
  EXPECT_EQ(world.ActiveScene().Name(), "Untitled");
}

}  // namespace
