#include <cstdlib>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/platform/KestrowIntegration.h"
#include "engine/platform/LocalNotifications.h"
#include "engine/platform/PlatformFiles.h"
#include "support/TempDir.h"

namespace {

// Points XDG_DATA_HOME somewhere for one test and puts it back after.
class DataHome {
 public:
  explicit DataHome(const std::filesystem::path& path) {
    if (const char* old = std::getenv("XDG_DATA_HOME")) _old = old;
    setenv("XDG_DATA_HOME", path.c_str(), 1);
  }
  ~DataHome() {
    if (_old) {
      setenv("XDG_DATA_HOME", _old->c_str(), 1);
    } else {
      unsetenv("XDG_DATA_HOME");
    }
  }
  DataHome(const DataHome&) = delete;
  DataHome& operator=(const DataHome&) = delete;

 private:
  std::optional<std::string> _old;
};

TEST(PlatformFiles, ServiceFilesLiveInTheGamesDataFolder) {
  test::TempDir dir;
  DataHome home(dir.Path());
  engine::ManualClock clock;
  engine::World world(clock);
  const auto folder = dir / "squad-escort";
  EXPECT_EQ(engine::DataFilePath("x.json"), folder / "x.json");
  EXPECT_EQ(world.Service<engine::LocalNotifications>().Path(), folder / "notifications.json");
  EXPECT_EQ(world.Service<engine::KestrowIntegration>().Path(), folder / "analytics.log");
}

}  // namespace
