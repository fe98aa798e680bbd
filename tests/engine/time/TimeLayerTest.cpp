#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace {

// Scenes own routines and timers, never the other way round: the clocks and
// schedulers build and test on their own.
TEST(TimeLayer, IncludesNothingOfTheScene) {
  const std::filesystem::path folder = std::filesystem::path(SE_SOURCE_DIR) / "src/engine/time";
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      EXPECT_EQ(line.find("#include \"engine/scene/"), std::string::npos)
          << entry.path().filename().string() << ":" << number << ": " << line;
    }
    ++files;
  }
  EXPECT_GT(files, 0);
}

}  // namespace
