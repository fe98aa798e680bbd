/*
 * Drives callback lists authored in JSON from loading through to Invoke. A Board scene is written
 * into a temporary assets folder and loaded into a World; invoking its Switchboard's lists makes
 * Recorder components append lines to one static log, which the tests take and compare whole, so
 * order and arguments are checked together. Other tests change a bare list while it runs, fire the
 * lists of template copies, and read the validator's report on a bad argument.
 */
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/FileSceneSource.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/content/Validate.h"
#include "engine/scene/World.h"

namespace {

using contenttest::ContentFixture;
using contenttest::Recorder;
using contenttest::Switchboard;
using engine::GameObject;
using Calls = std::vector<std::string>;

// "a" names an object (its Recorder answers), "b" a component, "loud" an
// object whose LoudRecorder hides Ping and inherits Count. Say takes a string
// or nothing: a call picks the overload its list's value fits, else the plain one.
constexpr const char* kBoard = R"({"objects": [
  {"name": "Board", "components": [{"class": "Switchboard", "fields": {
    "onFire": [{"target": "a", "method": "Ping"},
               {"target": "lamp", "method": "SetActive", "argument": false},
               {"target": "b", "method": "Say", "argument": "hi"},
               {"target": "b", "method": "Say"},
               {"target": "b", "method": "Point", "argument": "lamp"},
               {"target": "loud", "method": "Ping"},
               {"target": "loud", "method": "Count", "argument": 2}],
    "onCount": [{"target": "a", "method": "Count"}, {"target": "a", "method": "Count", "argument": 7},
                {"target": "a", "method": "Ping"}, {"target": "b", "method": "Say"}],
    "onFlag": [{"target": "lamp", "method": "SetActive"}],
    "onScale": [{"target": "a", "method": "Scale"}],
    "onText": [{"target": "b", "method": "Say"}],
    "onNothing": [{"target": "a", "method": "Ping"}],
    "wires": [{"label": "w", "callback": [{"target": "b", "method": "Ping"}]}]}}]},
  {"name": "A", "id": "a", "components": [{"class": "Recorder"}]},
  {"name": "B", "components": [{"class": "Link"}, {"class": "Recorder", "id": "b"}]},
  {"name": "Lamp", "id": "lamp"},
  {"name": "Loud", "id": "loud", "components": [{"class": "LoudRecorder"}]}
]})";

// Member order matters: world holds on to clock, and its scene source to the fixture's store, so
// both are declared first and destroyed last.
struct CallbackLists : ::testing::Test {
  ContentFixture fixture;
  engine::ManualClock clock;
  engine::World world{clock};

  // The log is a function static that outlives each world, so lines left by one test would
  // otherwise turn up in the next one's Take.
  void TearDown() override { Recorder::Calls().clear(); }

  // The source must be set before LoadScene, which finds "Board" in scenes/Board.json through it.
  // The returned reference lives only as long as the Board object.
  Switchboard& LoadBoard() {
    fixture.Write("scenes/Board", kBoard);
    world.SetSceneSource(std::make_unique<engine::FileSceneSource>(fixture.store));
    world.LoadScene("Board");
    return *world.ActiveScene().Find("Board")->GetComponent<Switchboard>();
  }
  GameObject& Find(const char* name) { return *world.ActiveScene().Find(name); }
  // Empties the log as it reads it, so each comparison covers only the calls made since the last
  // Take.
  static Calls Take() { return std::exchange(Recorder::Calls(), {}); }
};

TEST_F(CallbackLists, RunPersistentCallsInOrderThenListeners) {
  Switchboard& board = LoadBoard();
  board.onFire.AddListener([] { Recorder::Calls().push_back("listener"); });

  board.onFire.Invoke();

  // Seven authored calls leave six lines, because SetActive on the lamp reaches no Recorder and is
  // checked through ActiveSelf. "Loud.Shout" comes from a call authored as Ping.
  EXPECT_EQ(Take(),
            (Calls{"A.Ping", "B.Say(hi)", "B.Say()", "B.Point(Lamp)", "Loud.Shout", "Loud.Count(2)", "listener"}));
  EXPECT_FALSE(Find("Lamp").ActiveSelf());
}

TEST_F(CallbackLists, HandTheirValueToCallsWithoutAStaticArgument) {
  Switchboard& board = LoadBoard();
  int heard = 0;
  board.onCount.AddListener([&](int value) { heard = value; });

  board.onCount.Invoke(3);
  // The first Count has no authored argument and takes the 3; the second keeps its own 7. Ping
  // takes nothing, and Say has no overload for an int, so the plain one runs.
  EXPECT_EQ(Take(), (Calls{"A.Count(3)", "A.Count(7)", "A.Ping", "B.Say()"}));
  EXPECT_EQ(heard, 3);

  // False goes first, so the later check for true cannot pass merely on the state the lamp had
  // after loading.
  board.onFlag.Invoke(false);
  EXPECT_FALSE(Find("Lamp").ActiveSelf());
  board.onFlag.Invoke(true);
  EXPECT_TRUE(Find("Lamp").ActiveSelf());

  board.onScale.Invoke(0.5f);
  board.onText.Invoke("yo");
  board.onNothing.Invoke({});
  board.wires[0].callback.Invoke();
  EXPECT_EQ(Take(), (Calls{"A.Scale(0.500000)", "B.Say(yo)", "A.Ping", "B.Ping"}));
}

TEST_F(CallbackLists, SkipTargetsDestroyedSinceLoadingAndPassDestroyedObjectsAsNull) {
  Switchboard& board = LoadBoard();
  world.Destroy(Find("A"));
  world.Destroy(Find("Lamp"));
  // Flushed before Invoke, so that the run meets references whose targets are already gone.
  world.FlushDestroyed();

  board.onFire.Invoke();

  // Calls aimed at A or Lamp drop out, but a dead argument does not cancel its call: Point still
  // runs on B and receives a null pointer.
  EXPECT_EQ(Take(), (Calls{"B.Say(hi)", "B.Say()", "B.Point(null)", "Loud.Shout", "Loud.Count(2)"}));
}

TEST(CallbackListListeners, AreRemovedByTokenAtOnceAndAddedForTheNextInvoke) {
  engine::CallbackListOf<int> list;
  Calls calls;
  // Declared ahead of the first listener, whose lambda captures it by reference. It gets its token
  // from the second AddListener, before Invoke runs that lambda.
  engine::ListenerToken second;
  auto first = list.AddListener([&](int value) {
    calls.push_back("first " + std::to_string(value));
    list.RemoveListener(second);
    list.AddListener([&](int v) { calls.push_back("late " + std::to_string(v)); });
  });
  second = list.AddListener([&](int) { calls.push_back("second"); });

  list.Invoke(1);
  EXPECT_EQ(calls, (Calls{"first 1"})) << "removed during the run: not called; added: waits";

  list.RemoveListener(first);
  // Removing a token that is already gone must do no harm.
  list.RemoveListener(first);
  // Only the listener added during the first run is left, so 2 reaches it alone.
  list.Invoke(2);
  EXPECT_EQ(calls, (Calls{"first 1", "late 2"}));
}

TEST_F(CallbackLists, PointIntoEachTemplateCopy) {
  fixture.Write("Post", R"({"template": {"name": "Post",
    "components": [{"class": "Switchboard", "fields": {"onFire": [
      {"target": "bulb", "method": "SetActive", "argument": false},
      {"target": "rec", "method": "Point", "argument": "bulb"}]}}],
    "children": [{"name": "Bulb", "id": "bulb", "components": [{"class": "Recorder", "id": "rec"}]}]}})");
  // The unchecked cast relies on the file's top-level "template" key making this asset a Template.
  const auto& post = static_cast<const engine::Template&>(fixture.store.Load("Post"));
  GameObject& first = engine::Instantiate(post, world.ActiveScene());
  GameObject& second = engine::Instantiate(post, world.ActiveScene());
  GameObject& firstBulb = *first.Children()[0];
  // Renamed so that the log tells this copy's bulb from the second copy's and the template's,
  // which share the name "Bulb".
  firstBulb.SetName("First bulb");

  first.GetComponent<Switchboard>()->onFire.Invoke();

  // The bulb was switched off by the call before, yet Point still runs on its component: inactive
  // targets are not skipped.
  EXPECT_EQ(Take(), (Calls{"First bulb.Point(First bulb)"}));
  EXPECT_FALSE(firstBulb.ActiveSelf());
  EXPECT_TRUE(second.Children()[0]->ActiveSelf());
  EXPECT_TRUE(post.Root().Children()[0]->ActiveSelf());
}

TEST(CallbackListValidation, NamesTheBadCallWithFileAndPointer) {
  ContentFixture fixture;
  fixture.Write("scenes/Bad", R"({"objects": [{"id": "me", "components": [{"class": "Switchboard", "fields": {
    "onFire": [{"target": "me", "method": "SetActive", "argument": "yes"}]}}]}]})");
  std::ostringstream out;

  // SetActive takes a bool and the text "yes" is not converted. The expected pointer counts from
  // zero, so onFire/0 is the first call in the list.
  EXPECT_EQ(engine::ValidateAssets(fixture.assets.Path(), out), 1);
  EXPECT_THAT(out.str(), ::testing::HasSubstr("scenes/Bad.json at /objects/0/components/0/fields/onFire/0/argument: "
                                              "expected true or false, got a string (\"yes\")"));
}

}  // namespace
