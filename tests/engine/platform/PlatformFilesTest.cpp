#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/KestrowIntegration.h"
#include "engine/platform/KeyValueStore.h"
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

// The files of the platform's services go with the save in use: a run on a save of its own
// (a test, the bot) never writes into the player's data folder, nor a run on a throw-away save.
TEST(PlatformFiles, ServiceFilesLiveBesideTheSaveInUse) {
  test::TempDir dir;
  DataHome home(dir.Path());
  const auto folder = dir / "squad-escort";
  EXPECT_EQ(engine::DataFilePath("x.json"), folder / "x.json");
  using Files = std::pair<std::optional<std::filesystem::path>, std::optional<std::filesystem::path>>;
  const auto servicesFiles = [] {
    engine::ManualClock clock;
    engine::World world(clock);
    return Files{world.Service<engine::LocalNotifications>().Path(), world.Service<engine::KestrowIntegration>().Path()};
  };

  engine::OpenPlatformStore(engine::DefaultStorePath());
  EXPECT_EQ(servicesFiles(), Files(folder / "notifications.json", folder / "analytics.log"));

  engine::OpenPlatformStore(dir / "runs" / "try.db");
  EXPECT_EQ(servicesFiles(), Files(dir / "runs" / "try.notifications.json", dir / "runs" / "try.analytics.log"));

  engine::OpenThrowAwayPlatformStore();
  EXPECT_EQ(servicesFiles(), Files(std::nullopt, std::nullopt));

#ifndef __EMSCRIPTEN__  // its file locks lock nothing: a page is one copy of the game
  // A second copy of the game on a save another one holds saves nothing, analytics included:
  // its levels would be reported twice.
  const int lock = ::open((dir / "runs" / "try.db.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(lock, LOCK_EX | LOCK_NB), 0);
  EXPECT_TRUE(engine::OpenPlatformStore(dir / "runs" / "try.db").HeldByAnotherCopy());
  EXPECT_EQ(servicesFiles(), Files(std::nullopt, std::nullopt));
  engine::OpenThrowAwayPlatformStore();
  ::close(lock);
#endif
}

}  // namespace
