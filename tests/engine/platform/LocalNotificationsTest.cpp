/*
 * Checks that notification channels and scheduled notifications are kept in a JSON file and
 * survive a restart. A restart is played by building a second service on the same path; several
 * tests do so while the first is still alive, which works only because each change reaches the
 * file before the call returns. The other tests cover damaged files, failed writes and running
 * with no file at all. Log lines are captured in one place shared by the process, so a test
 * empties the capture before the step whose messages it counts.
 */
#include <chrono>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/LocalNotifications.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using engine::LocalNotifications;
using engine::NotificationChannel;
using engine::NotificationImportance;
using std::chrono::system_clock;

const NotificationChannel kDefault{"game_default_channel_id", "Default Channel", "Generic notifications",
                                   NotificationImportance::Default};
const NotificationChannel kImportant{"game_important_channel_id", "Important Channel", "Important messages",
                                     NotificationImportance::High};

// 2030-01-02T08:30:00Z plus a fraction that the file must keep.
const system_clock::time_point kMorning =
    system_clock::from_time_t(1893573000) + std::chrono::microseconds(250'400);

// A file that cannot be opened reads as empty text, the same as an empty file.
std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Recognises the files by the marker in their names, whatever comes before or after it. The order
// is that of the directory listing, which is not fixed.
std::vector<fs::path> MovedAside(const fs::path& dir) {
  std::vector<fs::path> found;
  for (const auto& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".moved-aside-") != std::string::npos) found.push_back(entry.path());
  }
  return found;
}

// The order of the members matters: file is built from dir. The squad-escort folder is not created
// here, so a service given this path has to make it itself.
struct LocalNotificationsStage {
  test::TempDir dir;
  fs::path file = dir / "squad-escort" / "notifications.json";
};

TEST(LocalNotifications, ChannelsAndScheduleSurviveReopening) {
  LocalNotificationsStage s;
  std::vector<engine::ScheduledNotification> scheduled;
  {
    LocalNotifications notifications(s.file);
    notifications.RegisterChannel(kDefault);
    notifications.RegisterChannel(kImportant);
    ASSERT_TRUE(notifications.Schedule(kDefault.id, "Daily reward", "Come back", kMorning));
    // The quotes and the line break have to be escaped in JSON, so this text shows that escaping
    // works both ways.
    ASSERT_TRUE(notifications.Schedule(kImportant.id, "Chest", "Ready \"now\"\n", kMorning + std::chrono::hours(3)));
    // Taken before the service goes away, so the comparison below is between what it held in
    // memory and what the file gave back.
    scheduled = notifications.Scheduled();
  }
  LocalNotifications reopened(s.file);
  EXPECT_EQ(reopened.Channels(), (std::vector<NotificationChannel>{kDefault, kImportant}));
  EXPECT_EQ(reopened.Scheduled(), scheduled);
  ASSERT_EQ(scheduled.size(), 2u);
  // Times are cut to whole milliseconds: 250.4 ms becomes 250 ms, which is 400 microseconds less.
  // The list came from the first service, so the cut happens when scheduling, not when reloading;
  // otherwise the lists would differ after a restart.
  EXPECT_EQ(scheduled[0].fireTime, kMorning - std::chrono::microseconds(400));
  EXPECT_NE(scheduled[0].id, scheduled[1].id);
  // The temporary file used for writing must not be left behind.
  EXPECT_FALSE(fs::exists(s.file.string() + ".tmp"));
}

TEST(LocalNotifications, WithoutAFileEverythingWorksInMemoryAndNothingIsWritten) {
  LocalNotificationsStage s;
  LocalNotifications notifications(std::nullopt);
  notifications.RegisterChannel(kDefault);
  ASSERT_TRUE(notifications.Schedule(kDefault.id, "Daily reward", "Come back", kMorning));
  EXPECT_EQ(notifications.Channels(), std::vector<NotificationChannel>{kDefault});
  EXPECT_EQ(notifications.Scheduled().size(), 1u);
  // The folder was made for this test alone, so anything in it would have come from the service.
  EXPECT_TRUE(fs::is_empty(s.dir.Path()));
}

TEST(LocalNotifications, RegisteringAChannelAgainReplacesIt) {
  LocalNotificationsStage s;
  LocalNotifications notifications(s.file);
  notifications.RegisterChannel(kDefault);
  // Same id, other name: the id decides which channel is replaced, and the list must not grow to
  // two.
  NotificationChannel renamed = kDefault;
  renamed.name = "Renamed";
  notifications.RegisterChannel(renamed);
  EXPECT_EQ(LocalNotifications(s.file).Channels(), std::vector<NotificationChannel>{renamed});
}

TEST(LocalNotifications, CancelRemovesOneOrAllAndIdsAreNeverReused) {
  LocalNotificationsStage s;
  int kept = 0;
  {
    LocalNotifications notifications(s.file);
    notifications.RegisterChannel(kDefault);
    // Schedule gives no id for an unknown channel, so the channel has to be registered before
    // these results are dereferenced.
    const int first = *notifications.Schedule(kDefault.id, "a", "", kMorning);
    kept = *notifications.Schedule(kDefault.id, "b", "", kMorning);
    const int last = *notifications.Schedule(kDefault.id, "c", "", kMorning);
    EXPECT_TRUE(notifications.Cancel(first));
    EXPECT_TRUE(notifications.Cancel(last));
    // Cancel reports whether it removed something, so a repeated or unknown id gives false.
    EXPECT_FALSE(notifications.Cancel(first));
    EXPECT_FALSE(notifications.Cancel(999));
  }
  // If the three ids were 1, 2 and 3, only 2 is left in the file, yet the next id must be 4.
  // Taking the highest remaining id plus one would hand out 3 again, so the counter itself has to
  // be saved.
  LocalNotifications reopened(s.file);
  ASSERT_EQ(reopened.Scheduled().size(), 1u);
  EXPECT_EQ(reopened.Scheduled()[0].id, kept);
  EXPECT_EQ(reopened.Scheduled()[0].title, "b");
  // The cancelled last id stays used after a restart.
  EXPECT_EQ(*reopened.Schedule(kDefault.id, "d", "", kMorning), kept + 2);
  reopened.CancelAll();
  EXPECT_TRUE(LocalNotifications(s.file).Scheduled().empty());
  // CancelAll drops the notifications only; the channels stay registered.
  EXPECT_EQ(LocalNotifications(s.file).Channels().size(), 1u);
}

TEST(LocalNotifications, UnknownChannelIsRefusedWithAWarning) {
  LocalNotificationsStage s;
  LocalNotifications notifications(s.file);
  // Throws away lines logged earlier, so the count below covers the refused call alone.
  engine::log::TakeCaptured();
  EXPECT_EQ(notifications.Schedule("no_such_channel", "t", "x", kMorning), std::nullopt);
  EXPECT_TRUE(notifications.Scheduled().empty());
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("no_such_channel"), std::string::npos) << lines[0];
}

struct BadFileCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits only.
  const char* name;
  std::string content;
};

class LocalNotificationsBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(LocalNotificationsBadFile, IsMovedAsideAndTheServiceStartsEmpty) {
  LocalNotificationsStage s;
  fs::create_directories(s.file.parent_path());
  std::ofstream(s.file, std::ios::binary) << GetParam().content;
  engine::log::TakeCaptured();

  LocalNotifications notifications(s.file);
  EXPECT_TRUE(notifications.Channels().empty());
  EXPECT_TRUE(notifications.Scheduled().empty());
  const auto aside = MovedAside(s.file.parent_path());
  // Stops the test here if nothing was moved, since the lines below use the first entry.
  ASSERT_EQ(aside.size(), 1u);
  // The bad content must be kept byte for byte, so that nothing the player had is destroyed.
  EXPECT_EQ(ReadFile(aside[0]), GetParam().content);
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this asks whether the line
  // begins with "error".
  EXPECT_EQ(lines[0].rfind("error", 0), 0u) << lines[0];
  EXPECT_NE(lines[0].find(s.file.string()), std::string::npos) << lines[0];
  EXPECT_NE(lines[0].find(aside[0].string()), std::string::npos) << lines[0];

  // The original path is free again, so the service must be able to save there and read the file
  // back.
  notifications.RegisterChannel(kDefault);
  EXPECT_EQ(LocalNotifications(s.file).Channels(), std::vector<NotificationChannel>{kDefault});
}

// Ends inside the open notifications list, so each case adds its own entry and, where the JSON
// should be complete, the closing brackets. It must stay above the table, which is built from it
// at start-up in order of definition.
const std::string kValidStart = R"({"version":1,"nextId":2,"channels":[],"notifications":[)";

// Some cases are broken JSON, others parse well but break one rule, such as version 2 in an
// otherwise complete file. One bad entry is enough to reject the whole file.
const BadFileCase kBadFiles[] = {
    {"Garbage", "\x89PNG\r\n"},
    {"Torn", kValidStart + R"({"id":1,"channel":"c","ti)"},
    {"Empty", ""},
    {"NotAnObject", "[1, 2]"},
    {"OtherVersion", R"({"version":2,"nextId":1,"channels":[],"notifications":[]})"},
    {"ChannelsNotAList", R"({"version":1,"nextId":1,"channels":{},"notifications":[]})"},
    {"UnknownImportance",
     R"({"version":1,"nextId":1,"notifications":[],)"
     R"("channels":[{"id":"c","name":"n","description":"d","importance":"Loud"}]})"},
    {"BadFireTime", kValidStart + R"({"id":1,"channel":"c","title":"t","text":"x","fireTime":"tomorrow"}]})"},
};

INSTANTIATE_TEST_SUITE_P(LocalNotifications, LocalNotificationsBadFile, ::testing::ValuesIn(kBadFiles),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(LocalNotifications, AFailedWriteLeavesThePreviousFileWhole) {
  LocalNotificationsStage s;
  LocalNotifications notifications(s.file);
  notifications.RegisterChannel(kDefault);
  const std::string before = ReadFile(s.file);
  // A folder where the temporary file goes makes the next write fail.
  fs::create_directories(s.file.string() + ".tmp");
  engine::log::TakeCaptured();

  notifications.RegisterChannel(kImportant);
  // The new channel still counts in memory although it could not be saved.
  EXPECT_EQ(notifications.Channels().size(), 2u);
  EXPECT_EQ(ReadFile(s.file), before);
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot be written"), std::string::npos) << lines[0];
}

// Opening a folder as a file works; reading it fails. The service still starts, says which file,
// and leaves the folder alone.
TEST(LocalNotifications, AFolderInTheFilesPlaceIsNamedAndNotificationsStayInMemory) {
  LocalNotificationsStage s;
  fs::create_directories(s.file);
  engine::log::TakeCaptured();

  // Held in an optional so that the constructor can run inside the no-throw check while the
  // service lives on after it.
  std::optional<LocalNotifications> notifications;
  ASSERT_NO_THROW(notifications.emplace(s.file));
  notifications->RegisterChannel(kDefault);
  EXPECT_EQ(notifications->Channels().size(), 1u);
  EXPECT_TRUE(fs::is_directory(s.file));
  const auto lines = engine::log::TakeCaptured();
  // Registering a channel after the failed read adds no second line, so the problem is reported
  // once.
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("notifications file '" + s.file.string() + "' cannot be read"), std::string::npos)
      << lines[0];
}

}  // namespace
