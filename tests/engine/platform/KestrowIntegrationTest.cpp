#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/KestrowIntegration.h"
#include "engine/platform/UtcTimestamp.h"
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

TEST(KestrowIntegration, EachLineIsOnDiskAsSoonAsTheCallReturns) {
  test::TempDir dir;
  KestrowIntegration sdk(dir / "analytics.log");
  sdk.LevelStart("1");
  EXPECT_EQ(ReadLines(sdk.Path()).size(), 1u);
}

TEST(KestrowIntegration, TextThatIsNotUtf8StaysOneValidLine) {
  test::TempDir dir;
  KestrowIntegration sdk(dir / "analytics.log");
  sdk.UpgradeBought("Sword\xff\n\"x\"", 2);
  const auto lines = ReadLines(sdk.Path());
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
