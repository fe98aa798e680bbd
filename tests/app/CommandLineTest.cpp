/*
 * Runs the program's command line inside the test process and checks the exit code and the text it
 * writes. RunProgram builds the arguments and returns an Outcome; ExpectOneLineRefusal holds the
 * shape that refusals share. Two parameterized suites feed it tables of bad arguments, one beside
 * ordinary files and one on scenes with faulty content. The resource store and the platform store
 * are shared by the whole process, so tests that redirect them must put them back or replace them
 * before they end.
 */
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "app/CommandLine.h"
#include "app/UsageError.h"
#include "engine/content/ResourceStore.h"
#include "engine/platform/KeyValueStore.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;

struct Outcome {
  // Overwritten by RunProgram; no test here expects -1, so a default Outcome cannot pass for a
  // real one.
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Parses and runs as main does; "{dir}" in an argument stands for `dir`.
Outcome RunProgram(const std::vector<std::string>& args, const fs::path& dir) {
  // By convention argv[0] is the program's name, so the arguments under test start at index 1.
  std::vector<std::string> argv{"squad-escort"};
  for (std::string arg : args) {
    // Replaces the first "{dir}" and no later one; 5 is the length of that mark. The loop variable
    // is a copy, so the table's own string keeps its mark. With a folder /tmp/a,
    // "{dir}/file/shot.png" becomes "/tmp/a/file/shot.png".
    if (const auto at = arg.find("{dir}"); at != std::string::npos) arg.replace(at, 5, dir.string());
    argv.push_back(arg);
  }
  // Pointers are taken after argv is complete. A later push_back could move the strings and leave
  // earlier c_str() results dangling.
  std::vector<const char*> pointers;
  for (const std::string& arg : argv) pointers.push_back(arg.c_str());
  std::ostringstream out;
  std::ostringstream err;
  app::CommandLine commandLine;
  Outcome outcome;
  const auto done = commandLine.Parse(static_cast<int>(pointers.size()), pointers.data(), out, err);
  // The test asks whether Parse gave a code, not whether the code is nonzero: a 0 from Parse also
  // ends the program here, and Run is called when there is no code.
  outcome.exitCode = done ? *done : commandLine.Run(err);
  outcome.out = out.str();
  outcome.err = err.str();
  return outcome;
}

// Checks what a refusal has in common: the usage exit code, one line on the error stream that
// starts with the program's name, and nothing on the output stream. The expectations do not stop
// the test, so one failure still lets the others report.
void ExpectOneLineRefusal(const Outcome& outcome, const std::string& pattern) {
  EXPECT_EQ(outcome.exitCode, app::kUsageExitCode);
  // A search, not a full match: the pattern may sit anywhere in the line unless it carries its own
  // ^ and $.
  EXPECT_TRUE(std::regex_search(outcome.err, std::regex(pattern))) << outcome.err;
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << "one line: " << outcome.err;
  // Searching backwards from position 0 can match at the start alone, so a result of 0 means the
  // line begins with this prefix.
  EXPECT_EQ(outcome.err.rfind("squad-escort: ", 0), 0u) << outcome.err;
  EXPECT_TRUE(outcome.out.empty()) << "nothing played: " << outcome.out;
}

// One row of either table below. The name becomes part of the test's name, so it must be unique in
// its suite and made of characters that GoogleTest accepts there, such as letters and digits.
struct BadArguments {
  const char* name;
  std::vector<std::string> args;
  const char* message;  // a regular expression the one line must contain
};

class ProgramRefuses : public ::testing::TestWithParam<BadArguments> {
 protected:
  // Prepares the two obstacles that the rows refer to: a plain file, used where a path needs a
  // folder, and a fifo, which exists but is not a regular file. The test counts the entries, so
  // adding one here means changing the number there.
  ProgramRefuses() {
    std::ofstream(dir / "file") << "not a folder";
    ::mkfifo((dir / "fifo").c_str(), 0600);
  }
  // GoogleTest builds a new fixture for each row, so no row sees what another left behind.
  test::TempDir dir;
};

TEST_P(ProgramRefuses, WithOneLineNamingTheValueAndExitCode2) {
  ExpectOneLineRefusal(RunProgram(GetParam().args, dir.Path()), GetParam().message);
  // The 2 are the fixture's file and fifo; a save, lock or picture created before the refusal
  // would raise the count.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.Path()), fs::directory_iterator()), 2) << "nothing written";
}

// Messages are regular expressions inside C++ strings, so "\\(" reaches the regex as an escaped,
// literal parenthesis, and ".*" covers the temporary folder's path. The twenty-digit frame count
// is above the largest 64-bit number, 18446744073709551615, so it tests the parse itself. Patterns
// of the form "(a excludes b|b excludes a)" accept either option being named first. The last
// argument names tests after their rows instead of by index.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramRefuses,
    ::testing::Values(
        BadArguments{"UnknownScene", {"--headless", "--scene", "Nope"},
                     "--scene 'Nope': no such scene \\(the scenes are: Demo, Game, Loader, UiDemo\\)"},
        BadArguments{"ScenePathOutsideTheScenes", {"--headless", "--scene", "../Configs/GameConfig"},
                     "--scene '\\.\\./Configs/GameConfig': no such scene"},
        BadArguments{"NegativeFrames", {"--headless", "--frames", "-1"}, "--frames: '-1' is not a number of frames"},
        BadArguments{"ZeroFrames", {"--frames", "0"}, "--frames: '0' is not a number of frames"},
        BadArguments{"FramesNotANumber", {"--frames", "many"}, "--frames: 'many' is not a number of frames"},
        BadArguments{"FramesPastTheLargestNumber", {"--headless", "--frames", "99999999999999999999"},
                     "--frames: '99999999999999999999' is not a number of frames"},
        BadArguments{"NegativeSeed", {"--bot", "--seed", "-1"}, "--seed: '-1' is not a seed \\(a whole number from 0\\)"},
        BadArguments{"SeedPastTheLargestNumber", {"--bot", "--seed", "99999999999999999999999"},
                     "--seed: '99999999999999999999999' is not a seed"},
        BadArguments{"EmptySeed", {"--bot", "--seed", ""}, "--seed: '' is not a seed"},
        BadArguments{"ZeroScreenshotFrame", {"--screenshot", "{dir}/shot.png", "--screenshot-frame", "0"},
                     "--screenshot-frame: '0' is not a number of frames"},
        BadArguments{"ScreenshotInAFolderThatIsAFile", {"--screenshot", "{dir}/file/shot.png"},
                     "--screenshot '.*/file/shot.png': cannot write the picture there: '.*/file' is not a folder"},
        BadArguments{"ScreenshotInAMissingFolder", {"--screenshot", "{dir}/missing/shot.png"},
                     "--screenshot '.*/missing/shot.png': .*the folder '.*/missing' does not exist"},
        BadArguments{"ScreenshotOntoAFolder", {"--screenshot", "{dir}"}, "--screenshot '.*': .*it is a folder"},
        BadArguments{"SaveThatIsAFolder", {"--headless", "--save", "{dir}"},
                     "--save '.*': cannot use it as the save file: it is a folder"},
        BadArguments{"SaveUnderAFile", {"--headless", "--save", "{dir}/file/save.db"},
                     "--save '.*/file/save.db': .*'.*/file' is not a folder"},
        BadArguments{"SaveThatIsNoRegularFile", {"--headless", "--save", "{dir}/fifo"},
                     "--save '.*/fifo': .*it is not a regular file"},
        BadArguments{"ZeroLevels", {"--bot", "--levels", "0"}, "--levels: '0' is not a number of levels"},
        BadArguments{"LevelsNotANumber", {"--levels", "all"}, "--levels: 'all' is not a number of levels"},
        BadArguments{"BotForFrames", {"--bot", "--frames", "10"}, "--frames excludes --bot"},
        BadArguments{"LevelsOfAnotherScene", {"--levels", "2", "--scene", "Demo"},
                     "--levels: plays the levels of the game scene, not --scene 'Demo'"},
        BadArguments{"ZeroTimeLimit", {"--bot", "--time-limit", "0"}, "--time-limit: '0' is not a number of seconds"},
        BadArguments{"BotSaveUnderAFile", {"--bot", "--save", "{dir}/file/save.db"},
                     "--save '.*/file/save.db': .*'.*/file' is not a folder"},
        BadArguments{"StartLevelZero", {"--bot", "--start-level", "0"},
                     "--start-level: '0' is not a level of the sequence \\(a whole number from 1\\)"},
        BadArguments{"StartLevelNotANumber", {"--bot", "--start-level", "last"},
                     "--start-level: 'last' is not a level of the sequence"},
        BadArguments{"StartLevelPastTheSequence", {"--bot", "--start-level", "11"},
                     "--start-level '11': the level sequence has 10 levels \\(1 to 10\\)"},
        BadArguments{"StartLevelWithoutALevelRun", {"--headless", "--start-level", "3"},
                     "--start-level: sets up a run of levels; add --bot or --levels"},
        BadArguments{"StartLevelOnTheSave", {"--bot", "--start-level", "3", "--save", "{dir}/save.db"},
                     "--(start-level excludes --save|save excludes --start-level)"},
        BadArguments{"NegativeUpgradeBudget", {"--bot", "--upgrade-budget", "-5"},
                     "--upgrade-budget: '-5' is not a number of coins \\(a whole number from 0\\)"},
        BadArguments{"UpgradeBudgetPastTheCoinLimit", {"--bot", "--upgrade-budget", "99999999999"},
                     "--upgrade-budget: '99999999999' is not a number of coins"},
        BadArguments{"ClockNotAUtcTime", {"--bot", "--clock", "2030-01-02 08:30"},
                     "--clock: '2030-01-02 08:30' is not a UTC time such as 2030-01-02T08:30:00Z"},
        BadArguments{"ClockOnAMonthThatIsNot", {"--bot", "--clock", "2030-13-02T08:30:00Z"},
                     "--clock: '2030-13-02T08:30:00Z' is not a UTC time"},
        BadArguments{"UpgradeBudgetWithoutALevelRun", {"--headless", "--upgrade-budget", "100"},
                     "--upgrade-budget: sets up a run of levels; add --bot or --levels"},
        BadArguments{"UpgradeBudgetOnTheSave", {"--levels", "1", "--save", "{dir}/save.db", "--upgrade-budget", "9"},
                     "--(upgrade-budget excludes --save|save excludes --upgrade-budget)"},
        BadArguments{"EmptySave", {"--headless", "--save", ""}, "--save: an empty value names no file"},
        BadArguments{"EmptyScreenshot", {"--screenshot", ""}, "--screenshot: an empty value names no file"},
        BadArguments{"EmptyScene", {"--headless", "--scene", ""}, "--scene: an empty value names no scene"},
        BadArguments{"ValidateAMissingAssetsFolder", {"validate", "--assets", "{dir}/missing"},
                     "--assets: Directory does not exist: .*/missing"},
        BadArguments{"ValidateAFileForTheAssetsFolder", {"validate", "--assets", "{dir}/file"},
                     "--assets: Directory is actually a file: .*/file"},
        BadArguments{"UnknownOption", {"--lives", "3"}, "--lives"},
        BadArguments{"OptionWithoutItsValue", {"--scene"}, "--scene"}),
    [](const auto& p) { return std::string(p.param.name); });

// Scenes whose content the loader refuses, in an assets folder of their own.
class ProgramRefusesTheScene : public ::testing::TestWithParam<BadArguments> {
 protected:
  // Writes a small assets folder with three scenes, each refused for a different reason, and makes
  // it the main resource store. The folders come first because an ofstream does not create missing
  // ones.
  ProgramRefusesTheScene() {
    fs::create_directories(dir / "scenes");
    fs::create_directories(dir / "Loop");
    // The template's pool has the template itself as its prefab, which closes the circle.
    std::ofstream(dir / "Loop/A.json")
        << R"({"template": {"name": "A", "components": [{"class": "MonoPool", "fields": {"Prefab": "Loop/A"}}]}})";
    // The scene is sound in itself; the circle is reached through its pool's prefab.
    std::ofstream(dir / "scenes/Cycle.json")
        << R"({"objects": [{"name": "P", "components": [{"class": "MonoPool", "fields": {"Prefab": "Loop/A"}}]}]})";
    // Valid JSON with an unknown class name at /objects/0/components/0/class, the path that the
    // message must give.
    std::ofstream(dir / "scenes/Broken.json") << R"({"objects": [{"name": "P", "components": [{"class": "Nope"}]}]})";
    // Ends inside the objects array, so parsing fails before any content is looked at.
    std::ofstream(dir / "scenes/Torn.json") << R"({"objects": [)";
    engine::ResourceStore::Main().Reset(dir.Path());
  }
  // The body runs before the members are destroyed, so the store leaves the temporary folder while
  // dir still exists.
  ~ProgramRefusesTheScene() override { engine::ResourceStore::Main().Reset(_shipped); }

  test::TempDir dir;

 private:
  // Member initializers run before the constructor's body, so this keeps the root in use before
  // Reset. Reading it after Reset would make the destructor restore the temporary folder.
  fs::path _shipped = engine::ResourceStore::Main().Root();
};

TEST_P(ProgramRefusesTheScene, WithOneLineNamingTheSceneAndTheFault) {
  ExpectOneLineRefusal(RunProgram(GetParam().args, dir.Path()), GetParam().message);
}

// The first three rows name scenes that exist here but do not load. The last asks for Demo, a
// scene of the shipped content: the refusal must list Broken, Cycle and Torn, which shows that the
// names come from the store's current folder. Loop/A is not listed, as it lies outside scenes.
INSTANTIATE_TEST_SUITE_P(
    Program, ProgramRefusesTheScene,
    ::testing::Values(BadArguments{"Cyclic", {"--headless", "--scene", "Cycle"},
                                   "--scene 'Cycle' is refused: .*Cycle.json.*circle"},
                      BadArguments{"Broken", {"--headless", "--scene", "Broken"},
                                   "--scene 'Broken' is refused: .*Broken.json at /objects/0/components/0/class"},
                      BadArguments{"MalformedJson", {"--headless", "--scene", "Torn"},
                                   "--scene 'Torn' is refused: .*Torn.json: malformed JSON"},
                      BadArguments{"NotAmongTheseScenes", {"--headless", "--scene", "Demo"},
                                   "--scene 'Demo': no such scene \\(the scenes are: Broken, Cycle, Torn\\)"}),
    [](const auto& p) { return std::string(p.param.name); });

// The save held by another copy of the game (its lock taken here): the run plays, but what it
// changed is not in the file, and it says so instead of ending as a success.
TEST(Program, ARunWhoseProgressTheSaveDidNotTakeNamesTheFileAndExitsWith1) {
  test::TempDir dir;
  const std::vector<std::string> run{"--headless", "--scene", "UiDemo", "--frames", "300", "--save", "{dir}/x.db"};
  // Shows that the run succeeds while the lock is free, and leaves behind the lock file that is
  // opened below. Without it the rest proves nothing, hence ASSERT.
  ASSERT_EQ(RunProgram(run, dir.Path()).exitCode, 0);
  engine::OpenThrowAwayPlatformStore();  // the process ends: the save is closed
  // There is no O_CREAT, so a missing lock file gives -1 and the flock after it fails the test.
  const int lock = ::open((dir / "x.db.lock").c_str(), O_RDWR | O_CLOEXEC);
  // flock ties a lock to the open file description, so this descriptor competes with the store's
  // own even within one process. LOCK_NB makes a lock that is still held fail at once instead of
  // hanging the test.
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);

  const Outcome held = RunProgram(run, dir.Path());
  EXPECT_EQ(held.exitCode, 1);
  // Anchored at both ends, so this line must be the whole error text.
  EXPECT_TRUE(std::regex_search(held.err, std::regex("^squad-escort: this run's progress is not saved: '.*/x.db' did not "
                                                     "take it \\(the log above says why\\)\n$")))
      << held.err;
  engine::OpenThrowAwayPlatformStore();  // gives up what it kept, while the lock is still held
  ::close(lock);
  // Closing the descriptor released the lock, so the same arguments succeed again; the failure
  // came from the lock and not from the save file.
  EXPECT_EQ(RunProgram(run, dir.Path()).exitCode, 0) << "free again";
  // Moves the process off the save in dir before that folder goes out of scope.
  engine::OpenThrowAwayPlatformStore();
}

TEST(Program, RefusesToPlayFromAContentFolderThatDoesNotExist) {
  test::TempDir dir;
  // A copy of the path, taken before Reset changes the root.
  const std::filesystem::path shipped = engine::ResourceStore::Main().Root();
  engine::ResourceStore::Main().Reset(dir / "missing");
  const Outcome outcome = RunProgram({"--headless", "--frames", "3"}, dir.Path());
  // Restored before the checks, since later tests in this process read the shipped content.
  engine::ResourceStore::Main().Reset(shipped);
  // The anchors make the pattern cover the whole message, including the final newline and the hint
  // about the variable.
  ExpectOneLineRefusal(outcome, "^squad-escort: the content folder '.*/missing' does not exist \\(SE_ASSETS_DIR names "
                                "another one\\)\n$");
}

// Help is a success: exit code 0, with the text on the output stream and an empty error stream.
// The searches look for key phrases, so the wording around them may change freely. The scene list
// must match the shipped content, so a scene added there changes this test and the UnknownScene
// row above.
TEST(Program, HelpListsTheScenesWhereTheSaveLivesAndThatItPlaysHeadless) {
  test::TempDir dir;
  const Outcome outcome = RunProgram({"--help"}, dir.Path());
  EXPECT_EQ(outcome.exitCode, 0);
  EXPECT_TRUE(outcome.err.empty()) << outcome.err;
  EXPECT_NE(outcome.out.find("Scenes: Demo, Game, Loader, UiDemo"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("squad-escort/save.db"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("Without a display (or with --headless) the program plays headless"), std::string::npos)
      << outcome.out;
  EXPECT_NE(outcome.out.find("Escape"), std::string::npos) << outcome.out;
  EXPECT_NE(outcome.out.find("SE_ASSETS_DIR=<folder> plays another copy of it"), std::string::npos) << outcome.out;
}

}  // namespace
