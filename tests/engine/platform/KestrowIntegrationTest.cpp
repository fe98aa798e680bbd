#include <chrono>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/KestrowIntegration.h"
#include "engine/platform/UtcTimestamp.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::KestrowIntegration;
using engine::LevelResult;
using nlohmann::json;

// Each line parsed on its own, as a reader of the log would.
std::vector<json> ReadLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The fields other than the timestamp, which must be ours.
json WithoutTime(json line) {
  EXPECT_TRUE(line.contains("time") && engine::ParseUtcTimestamp(line["time"].get<std::string>())) << line;
  line.erase("time");
  return line;
}

TEST(KestrowIntegration, AppendsOneJsonLinePerEventAcrossRuns) {
  test::TempDir dir;
  const fs::path log = dir / "squad-escort" / "analytics.log";
  {
    KestrowIntegration sdk(log);
    sdk.LevelStart("7");
    sdk.LevelFinished("7", LevelResult::Win, 12);
  }
  {
    KestrowIntegration sdk(log);
    sdk.UpgradeBought("Damage", 5);
    sdk.LevelFinished("8", LevelResult::Lose, 0);
  }
  const auto lines = ReadLines(log);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(WithoutTime(lines[0]), json::parse(R"({"event":"level_start","level":"7"})"));
  EXPECT_EQ(WithoutTime(lines[1]),
            json::parse(R"({"event":"level_finished","level":"7","result":"win","seconds":12})"));
  EXPECT_EQ(WithoutTime(lines[2]),
            json::parse(R"({"event":"upgrade_bought","item":"Damage","level":5,"condition":"buy"})"));
  EXPECT_EQ(WithoutTime(lines[3]),
            json::parse(R"({"event":"level_finished","level":"8","result":"lose","seconds":0})"));
}

TEST(KestrowIntegration, LinesAreStampedWithTheClockItIsGiven) {
  test::TempDir dir;
  // 2030-01-02T08:30:00.250Z, then the clock is put back a day, as a player may.
  auto time = std::chrono::system_clock::from_time_t(1893573000) + std::chrono::milliseconds(250);
  KestrowIntegration sdk(dir / "analytics.log", [&] { return time; });
  sdk.LevelStart("1");
  time -= std::chrono::hours(24);
  sdk.LevelFinished("1", LevelResult::Win, 3);
  const auto lines = ReadLines(dir / "analytics.log");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0]["time"], "2030-01-02T08:30:00.250Z");
  EXPECT_EQ(lines[1]["time"], "2030-01-01T08:30:00.250Z");
}

TEST(KestrowIntegration, WithoutALogFileEventsAreDroppedQuietly) {
  test::TempDir dir;
  KestrowIntegration sdk(std::nullopt);
  engine::log::TakeCaptured();
  sdk.LevelStart("1");
  sdk.UpgradeBought("Armor", 1);
  EXPECT_TRUE(engine::log::TakeCaptured().empty());
  EXPECT_FALSE(sdk.Path());
}

// A log whose writer stopped in the middle of a line: the next start cuts the torn line off
// with a warning and goes on on a line of its own; the whole lines stay.
TEST(KestrowIntegration, ATornLastLineIsCutOffWhenTheLogIsNextOpened) {
  struct Case {
    const char* content;
    std::size_t linesKept;
  };
  for (const Case& c : {Case{"{\"event\":\"level_start\",\"level\":\"1\"}\n{\"event\":\"level_fin", 1},
                        Case{"{\"event\":\"level_sta", 0}}) {
    test::TempDir dir;
    const fs::path log = dir / "analytics.log";
    std::ofstream(log, std::ios::binary) << c.content;
    engine::log::TakeCaptured();
    KestrowIntegration sdk(log);
    sdk.LevelStart("2");
    const auto warnings = engine::log::TakeCaptured();
    ASSERT_EQ(warnings.size(), 1u) << c.content;
    EXPECT_NE(warnings[0].find("torn line"), std::string::npos) << warnings[0];
    const auto lines = ReadLines(log);
    ASSERT_EQ(lines.size(), c.linesKept + 1) << Read(log);
    EXPECT_EQ(lines.back()["level"], "2");
  }
}

// A copy of the game killed while it reports, many times a millisecond: what it left is
// whole lines and at most one torn last line, which the next start cuts off.
TEST(KestrowIntegration, AKillWhileWritingLeavesWholeLinesAndTheNextStartGoesOn) {
  test::TempDir dir;
  const fs::path log = dir / "analytics.log";
  test::Pipe started;
  test::ChildProcess writer([&] {
    KestrowIntegration sdk(log);
    sdk.LevelStart("0");
    started.Send();
    for (int i = 1;; ++i) sdk.UpgradeBought(std::string(static_cast<std::size_t>(i % 900), 'x'), i);
    return 0;
  });
  ASSERT_TRUE(writer.Started());
  ASSERT_TRUE(started.Receive());
  // Some thousands of lines in, wherever the writer is.
  for (int i = 0; i < 200 && fs::file_size(log) < 1'000'000; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  writer.Kill();
  writer.Wait();

  const std::string left = Read(log);
  ASSERT_GT(left.size(), 0u);
  std::size_t whole = 0;
  for (std::size_t at = 0, end; (end = left.find('\n', at)) != std::string::npos; at = end + 1, ++whole) {
    EXPECT_TRUE(json::accept(left.substr(at, end - at))) << "line " << whole;
  }
  KestrowIntegration next(log);
  next.LevelStart("1");
  const auto lines = ReadLines(log);
  EXPECT_EQ(lines.size(), whole + 1);
  EXPECT_EQ(lines.back()["event"], "level_start");
}

TEST(KestrowIntegration, EachLineIsOnDiskAsSoonAsTheCallReturns) {
  test::TempDir dir;
  KestrowIntegration sdk(dir / "analytics.log");
  sdk.LevelStart("1");
  EXPECT_EQ(ReadLines(*sdk.Path()).size(), 1u);
}

TEST(KestrowIntegration, TextThatIsNotUtf8StaysOneValidLine) {
  test::TempDir dir;
  KestrowIntegration sdk(dir / "analytics.log");
  sdk.UpgradeBought("Sword\xff\n\"x\"", 2);
  const auto lines = ReadLines(*sdk.Path());
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["level"], 2);
}

TEST(KestrowIntegration, AnUnwritableLogWarnsOnceAndTheGameGoesOn) {
  test::TempDir dir;
  // A folder where the log should be: it can never be opened for appending.
  fs::create_directories(dir / "analytics.log");
  KestrowIntegration sdk(dir / "analytics.log");
  engine::log::TakeCaptured();
  sdk.LevelStart("1");
  sdk.LevelFinished("1", LevelResult::Lose, 3);
  sdk.UpgradeBought("Armor", 1);
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("warning", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find((dir / "analytics.log").string()), std::string::npos) << lines[0];
}

}  // namespace
