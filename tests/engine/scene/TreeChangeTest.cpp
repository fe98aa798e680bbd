/*
 * Runs every tree change in a table twice, once while "p" is destroyed and once while it is
 * deactivated, and checks who is left alive. The stage builds the tree and gives each object a
 * member that reports its hooks and routine steps to a shared board. A case plants a function in a
 * hook of "a"; the trigger then fires it in the middle of the engine's walk. Afterwards the board
 * is compared with the expected labels, and the trees of both scenes are walked to match active
 * flags with the hooks seen.
 */
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

// Hooks that change the tree while the engine walks it: a parent "p" with
// children "a", "b", "c" and an unrelated root "x" is destroyed or
// deactivated, and a hook of "a" moves objects around meanwhile.

namespace {

using engine::GameObject;
using engine::Handle;

// What the members saw, kept outside them so it can be read after they are freed.
struct Board {
  // An entry appears with a member's first OnEnable, so the final loop over this map covers the
  // members that were enabled at least once.
  std::map<std::string, bool> live;
  std::map<std::string, int> ticks;
  std::set<std::string> destroyed;
  bool armed = true;  // the moves are for the destruction or deactivation under test only
};

class Member : public engine::Component {
 public:
  Member(Board& board, std::string label) : _board(board), _label(std::move(label)) {}
  std::function<void()> onDisable;
  std::function<void()> onDestroy;
  const std::string& Label() const { return _label; }

 protected:
  void Start() override {
    // Reads its component on every step, as game routines do: one left
    // running past its component reads freed memory.
    StartRoutine([this] {
      ++_board.ticks[_label];
      return engine::Wait::Frame();
    });
  }
  void OnEnable() override { _board.live[_label] = true; }
  void OnDisable() override {
    // Recorded before the planted function runs: if that function reactivates the parent, a nested
    // OnEnable sets the entry to true, and a later write here would overwrite it.
    _board.live[_label] = false;
    // Taking the function out first makes it run at most once, even when the move it performs
    // disables this member again. The local copy also keeps it alive while it runs.
    if (auto run = std::exchange(onDisable, nullptr); run && _board.armed) run();
  }
  void OnDestroy() override {
    _board.destroyed.insert(_label);
    if (auto run = std::exchange(onDestroy, nullptr); run && _board.armed) run();
  }

 private:
  Board& _board;
  std::string _label;
};

// The board is declared first and so destroyed last, after the world whose members hold a
// reference to it.
struct TreeChangeStage {
  Board board;
  engine::ManualClock clock;
  engine::World world{clock};
  // Handles rather than pointers, so the test can ask after the trigger whether an object is gone.
  std::map<std::string, Handle<GameObject>> objects;
  std::map<std::string, Member*> members;

  TreeChangeStage() {
    GameObject& p = world.ActiveScene().CreateObject("p");
    Add(p, "p");
    for (const char* name : {"a", "b", "c"}) Add(p.CreateChild(name), name);
    Add(world.ActiveScene().CreateObject("x"), "x");
    Frame();
  }
  void Add(GameObject& o, const std::string& label) {
    objects[label] = &o;
    members[label] = &o.AddComponent<Member>(board, label);
  }
  // The object must still exist: the handle's result is dereferenced without a check.
  GameObject& Object(const std::string& label) { return *objects.at(label).Get(); }
  void Move(const std::string& label, const char* newParent) {
    Object(label).transform().SetParent(newParent ? &Object(newParent).transform() : nullptr);
  }
  void Frame() {
    clock.Advance(0.02);
    world.Tick();
  }
};

// Works out from the top down what each object's state should be: active when its own switch is on
// and its parent, if it has one, is active. An object moved during the walk but left with its old
// flag fails here.
void ExpectConsistent(const GameObject& o, const Board& board) {
  const GameObject* parent = o.Parent();
  bool expected = o.ActiveSelf() && (parent ? parent->ActiveInHierarchy() : true);
  EXPECT_EQ(o.ActiveInHierarchy(), expected) << "'" << o.Name() << "' under '" << (parent ? parent->Name() : "") << "'";
  for (const Member* m : o.GetComponents<Member>()) {
    EXPECT_EQ(board.live.at(m->Label()), m->IsActiveAndEnabled()) << m->Label() << " hooks match its state";
  }
  for (auto& child : o.Children()) ExpectConsistent(*child, board);
}

enum class Trigger { Destroy, Deactivate };

struct TreeChangeCase {
  const char* name;
  std::function<void(TreeChangeStage&)> arrange;
  std::set<std::string> liveAfterDestroy;
  std::set<std::string> liveAfterDeactivate;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of the
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const TreeChangeCase& c, std::ostream* out) { *out << c.name; }

class TreeChange : public ::testing::TestWithParam<std::tuple<TreeChangeCase, Trigger>> {};

TEST_P(TreeChange, NoSiblingIsSkippedAndEveryStateStaysConsistent) {
  const auto& [c, trigger] = GetParam();
  TreeChangeStage s;
  c.arrange(s);
  if (trigger == Trigger::Destroy) {
    engine::Destroy(s.Object("p"));
  } else {
    s.Object("p").SetActive(false);
  }
  s.Frame();
  // Planted functions that have not run yet must stay quiet from here on. They reach objects
  // through a map that is declared after the world and is therefore gone before the world is torn
  // down.
  s.board.armed = false;
  // Copied after the frame that follows the trigger, so the two frames below show whether a
  // routine is still stepping.
  std::map<std::string, int> ticksBefore = s.board.ticks;
  s.Frame();
  s.Frame();

  const auto& expectedLive = trigger == Trigger::Destroy ? c.liveAfterDestroy : c.liveAfterDeactivate;
  for (const auto& [label, live] : s.board.live) {
    bool shouldLive = expectedLive.count(label) > 0;
    EXPECT_EQ(live, shouldLive) << label;
    if (shouldLive) continue;
    EXPECT_EQ(s.board.ticks[label], ticksBefore[label]) << "the routine of " << label << " stopped";
    if (trigger == Trigger::Destroy) {
      EXPECT_TRUE(s.board.destroyed.count(label)) << label << " was destroyed";
      EXPECT_FALSE(s.objects[label].Get()) << label << " was freed";
    }
  }
  for (auto* scene : {&s.world.ActiveScene(), &s.world.PersistentScene()}) {
    for (auto& root : scene->Roots()) ExpectConsistent(*root, s.board);
  }
}

// The first set lists who is live after destruction, the second after deactivation. When "a" moves
// "c" to the root, "c" has left before its turn and survives both. Reactivating "p" undoes a
// deactivation, so all five are live, but does not save it from destruction. The last two cases
// use onDestroy, which is too late to leave or to pull "x" in.
const TreeChangeCase kTreeChanges[] = {
    {"ChildMovesItselfToTheRootWhenDisabled",
     [](TreeChangeStage& s) { s.members["a"]->onDisable = [&s] { s.Move("a", nullptr); }; },
     {"a", "x"},
     {"a", "x"}},
    {"ChildMovesALaterSiblingToTheRoot",
     [](TreeChangeStage& s) { s.members["a"]->onDisable = [&s] { s.Move("c", nullptr); }; },
     {"c", "x"},
     {"c", "x"}},
    {"ChildMovesItselfUnderALaterSibling",
     [](TreeChangeStage& s) { s.members["a"]->onDisable = [&s] { s.Move("a", "c"); }; },
     {"x"},
     {"x"}},
    {"ChildPullsAnOutsideObjectIn",
     [](TreeChangeStage& s) { s.members["a"]->onDisable = [&s] { s.Move("x", "p"); }; },
     {},
     {}},
    {"ChildReactivatesItsParent",
     [](TreeChangeStage& s) { s.members["a"]->onDisable = [&s] { s.Object("p").SetActive(true); }; },
     {"x"},
     {"p", "a", "b", "c", "x"}},
    {"DestroyedChildTriesToLeave",
     [](TreeChangeStage& s) { s.members["a"]->onDestroy = [&s] { s.Move("a", nullptr); }; },
     {"x"},
     {"x"}},
    {"DestroyedChildPullsAnOutsideObjectIn",
     [](TreeChangeStage& s) { s.members["a"]->onDestroy = [&s] { s.Move("x", "b"); }; },
     {"x"},
     {"x"}},
};

// Seven cases with two triggers give fourteen tests.
INSTANTIATE_TEST_SUITE_P(Scene, TreeChange,
                         ::testing::Combine(::testing::ValuesIn(kTreeChanges),
                                            ::testing::Values(Trigger::Destroy, Trigger::Deactivate)),
                         [](const auto& p) {
                           // GoogleTest requires test names to be unique and made of plain
                           // identifier characters, hence the joined words without spaces.
                           return std::string(std::get<0>(p.param).name) +
                                  (std::get<1>(p.param) == Trigger::Destroy ? "WhileDestroyed" : "WhileDeactivated");
                         });

}  // namespace
