#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>
#include <stdlib.h>

#include "engine/core/Log.h"

namespace {

// Home and data folders of the tests' own, under $SE_TEST_TMP (which ctest
// sets) or the system's temporary folder: nothing a test does may reach the
// user's saves or home folder, whoever runs the tests.
void UseFoldersOfOurOwn() {
  const char* root = std::getenv("SE_TEST_TMP");
  const std::filesystem::path base = root != nullptr && *root != '\0'
                                         ? std::filesystem::path(root)
                                         : std::filesystem::temp_directory_path() / "squad-escort-tests";
  setenv("HOME", (base / "home").c_str(), 1);
  setenv("XDG_DATA_HOME", (base / "data").c_str(), 1);
}

}  // namespace

int main(int argc, char** argv) {
  UseFoldersOfOurOwn();
  ::testing::InitGoogleTest(&argc, argv);
  engine::log::InitForTests();
  return RUN_ALL_TESTS();
}
