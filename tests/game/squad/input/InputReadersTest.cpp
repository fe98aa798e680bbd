/*
 * Feeds scripted key and pointer events to the input readers and checks which commands they run,
 * then runs the move, rotate and pause commands directly. The reader tests spawn a reader from
 * JSON on a ReaderStage and step frames; a NotingCommand that runs appends its name to the stage's
 * `ran` list, which the test compares. Events are stamped with a coming frame number, so they have
 * to be scripted before that frame is stepped. The last test needs no input: it looks at the
 * target's transform and at a subscription to the Pause event.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/ScriptedInputSource.h"
#include "engine/scene/Transform.h"
#include "game/cart/MoverStage.h"
#include "game/core/events/EventDisposal.h"
#include "game/squad/input/KeyInputReader.h"
#include "game/squad/input/MoveCommand.h"
#include "game/squad/input/PauseResumeCommand.h"
#include "game/squad/input/RotateCommand.h"
#include "game/squad/input/TouchInputReader.h"

namespace gametest {
namespace {

using engine::KeyCode;

// Notes its name in a shared list when run.
class NotingCommand final : public game::ICommand {
 public:
  NotingCommand(std::vector<std::string>& ran, std::string name) : _ran(ran), _name(std::move(name)) {}
  void Execute() override { _ran.push_back(_name); }

 private:
  // The list belongs to the stage and has to outlive every Execute.
  std::vector<std::string>& _ran;
  std::string _name;
};

struct ReaderStage : MoverStage {
  engine::ScriptedInputSource finger;
  std::vector<std::string> ran;

  // Input gets the address of a member, so the scripted events reach the readers through the
  // world's own input service.
  ReaderStage() { world.Service<engine::Input>().SetSource(&finger); }
  // The number of the frame stepped next: with 7 frames counted it gives 8, and an event stamped 8
  // falls in the first frame run afterwards.
  long long Next() const { return world.time().FrameCount() + 1; }
  std::unique_ptr<game::ICommand> Noting(const char* name) { return std::make_unique<NotingCommand>(ran, name); }
};

// `fields` is the raw JSON of the component's fields, where "{}" keeps the defaults; an empty
// `ran` means the key must run nothing.
struct KeyCase {
  const char* fields;
  KeyCode key;
  std::vector<std::string> ran;
};

class KeyReader : public testing::TestWithParam<KeyCase> {};

TEST_P(KeyReader, RunsTheCommandOfThePressedKey) {
  const KeyCase& c = GetParam();
  ReaderStage stage;
  auto& reader = *stage.Spawn(std::string(R"({"name": "Keys", "components": [{"class": "KeyInputReader", "fields": )") +
                              c.fields + "}]}")
                      .GetComponent<game::KeyInputReader>();
  // All four commands are set under different names, so a key wired to the wrong one shows up as a
  // wrong name in the list.
  reader.SetStartGameCommand(stage.Noting("start"));
  reader.SetPauseResumeCommand(stage.Noting("pause"));
  reader.SetRotateLeftCommand(stage.Noting("left"));
  reader.SetRotateRightCommand(stage.Noting("right"));
  stage.finger.KeyDown(stage.Next(), c.key);
  stage.Frames(3);  // held on: only the frame it went down counts
  EXPECT_EQ(stage.ran, c.ran);
}

// The last two rows rebind pause to P: P then pauses and Space, the default, no longer does.
INSTANTIATE_TEST_SUITE_P(Table, KeyReader,
                         testing::Values(KeyCase{"{}", KeyCode::Return, {"start"}},
                                         KeyCase{"{}", KeyCode::Space, {"pause"}},
                                         KeyCase{"{}", KeyCode::LeftArrow, {"left"}},
                                         KeyCase{"{}", KeyCode::RightArrow, {"right"}},
                                         KeyCase{"{}", KeyCode::DownArrow, {}},
                                         KeyCase{R"({"_pauseResumeKey": "P"})", KeyCode::P, {"pause"}},
                                         KeyCase{R"({"_pauseResumeKey": "P"})", KeyCode::Space, {}}));

TEST(KeyReader, WithoutCommandsItRunsNothing) {
  ReaderStage stage;
  stage.Spawn(R"({"name": "Keys", "components": [{"class": "KeyInputReader"}]})");
  // The four keys that run a command by default, pressed on a reader that was given none.
  for (KeyCode key : {KeyCode::Return, KeyCode::Space, KeyCode::LeftArrow, KeyCode::RightArrow}) {
    stage.finger.KeyDown(stage.Next(), key);
    stage.Frames(1);
  }
  EXPECT_TRUE(stage.ran.empty());
}

TEST(TouchReader, TwoQuickPressesDuringPlayRunPauseResume) {
  ReaderStage stage;
  auto& reader = *stage.Spawn(R"({"name": "Touch", "components": [{"class": "TouchInputReader"}]})")
                      .GetComponent<game::TouchInputReader>();
  reader.SetPauseResumeCommand(stage.Noting("pause"));
  // A press, its release a frame later, and `frames` frames from the press to the next one.
  const auto tap = [&](glm::vec2 at, int frames) {
    stage.finger.Press(stage.Next(), at);
    // The frame count has not moved since the press was scripted, so the release needs the extra 1
    // to fall a frame later.
    stage.finger.Release(stage.Next() + 1, at);
    stage.Frames(frames);
  };
  // A frame is 0.02 s, so these presses are 0.1 s apart and would pair during play. The 20 frames
  // after the second one keep it from pairing with the first press made in play.
  tap({10, 10}, 5);
  tap({10, 10}, 20);
  EXPECT_TRUE(stage.ran.empty()) << "not during play";
  MoverStage::PlayLevel();
  tap({10, 10}, 5);
  tap({20, 30}, 10);  // 0.1 s after the last
  EXPECT_EQ(stage.ran, std::vector<std::string>{"pause"});
  // The two presses lie apart, at (10, 10) and (20, 30), and still pair; the position kept is that
  // of the later one.
  EXPECT_EQ(reader.LastPosition(), glm::vec2(20, 30));
  // The press that completed the last pair also begins this one: 10 frames of 0.02 s lie between
  // them.
  tap({20, 30}, 20);  // 0.2 s after the last: still a double click
  EXPECT_EQ(stage.ran.size(), 2u);
  tap({20, 30}, 5);  // 0.4 s after the last
  EXPECT_EQ(stage.ran.size(), 2u);
}

TEST(Commands, ActOnTheirTargetWhileItLives) {
  ReaderStage stage;
  engine::GameObject& target = stage.world.ActiveScene().CreateObject("Target");
  game::MoveCommand move(&target, {1, 0, 2});
  game::RotateCommand rotate(&target);
  rotate.SetAngle(90);
  move.Execute();
  rotate.Execute();
  EXPECT_EQ(target.transform().Position(), glm::vec3(1, 0, 2));
  // The tolerance is for the sine and cosine of the quarter turn, which are not exact in floats.
  const glm::vec3 forward = target.transform().Forward();
  EXPECT_NEAR(forward.x, 1, 1e-5f) << "a quarter turn clockwise seen from above: forward becomes right";
  EXPECT_NEAR(forward.z, 0, 1e-5f);

  int pauses = 0;
  game::EventDisposal subscription;
  // The handler captures `pauses` by reference; `subscription` is declared after it and so is
  // destroyed first.
  game::AddTo(game::EventManager::Add(game::MainEnumEvent::Pause, [&] { ++pauses; }), subscription);
  game::PauseResumeCommand().Execute();
  EXPECT_EQ(pauses, 1);

  stage.world.Destroy(target);
  // A frame passes so that the destruction has taken effect before the commands, which still hold
  // the target, run again.
  stage.Frames(1);
  move.Execute();
  rotate.Execute();  // nothing to act on, and no crash
}

}  // namespace
}  // namespace gametest
