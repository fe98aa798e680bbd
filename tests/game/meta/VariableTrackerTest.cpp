/*
 * Tests the tracker that keeps current, maximum, added and reduced figures for each named
 * variable. A test reports values through VariableTracker and compares the whole record, the
 * DataChange events and the text stored under "Analytics." plus the key. The tracker is static and
 * the save is a file, so StartRun, which forgets memory and reopens the file, is how a test tells
 * what was saved from what was only remembered. The tests at the end put an AnalyticsConfig of
 * their own in place to switch tracking or saving at once off.
 */
#include <cstdint>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "game/meta/TrackerStage.h"
#include "game/meta/tracking/AnalyticsConfig.h"
#include "game/meta/tracking/AnalyticsExtensions.h"
#include "game/meta/tracking/TrackingVariable.h"
#include "game/meta/tracking/VariableTracker.h"

namespace {

using game::Notification;
using game::TrackingType;
using game::TrackingVariableType;
using game::VariableData;
using game::VariableTracker;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::int32_t kIntMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kIntMin = std::numeric_limits<std::int32_t>::min();

// The records DataChange raised while it lives.
class DataChangeLog {
 public:
  // The handler appends to this object, so it must be unsubscribed before the object goes; the
  // destructor does it through the token.
  DataChangeLog() : _token(VariableTracker::DataChange.Add([this](const VariableData& data) { records.push_back(data); })) {}
  ~DataChangeLog() { _token.Invoke(); }
  std::vector<VariableData> records;

 private:
  game::DisposeContainer _token;
};

// Catches std::invalid_argument only. Any other exception goes on to the test and fails it, so the
// kind of error is checked along with its text.
std::string MessageOf(const std::function<void()>& call) {
  try {
    call();
  } catch (const std::invalid_argument& error) {
    return error.what();
  }
  return "(no error)";
}

// The type and the float fields keep their defaults, so comparing with this also proves that an
// int report left the float side untouched.
VariableData IntRecord(const std::string& key, std::int32_t current, std::int32_t max, std::int32_t added,
                       std::int32_t reduced) {
  return {.Key = key, .MaxIntValue = max, .CurrentIntValue = current, .AddIntValue = added, .ReducedIntValue = reduced};
}

using Tracking = gametest::TrackerStage;

TEST_F(Tracking, ReportsKeepTheCurrentValueTheMaximumAndTheAddedAndReducedTotals) {
  struct Case {
    const char* what;
    std::function<void()> reports;
    VariableData expected;
  };
  const std::vector<Case> cases{
      {"new values 5, 3, 8",
       [] {
         // From 0, the 5 adds 5, the 3 reduces by 2 and the 8 adds 5 again: added 10, reduced 2,
         // maximum 8.
         for (std::int32_t value : {5, 3, 8}) VariableTracker::UpdateValue("Score", value);
       },
       IntRecord("Score", 8, 8, 10, 2)},
      {"three kills",
       [] {
         for (int i = 0; i < 3; ++i) VariableTracker::AddValue("Score", 1);
       },
       IntRecord("Score", 3, 3, 3, 0)},
      {"a negative count counts as a decrease",
       [] {
         // The -2 goes to the reduced total as 2 and leaves the added total at 5; the maximum
         // stays at the earlier 5.
         VariableTracker::AddValue("Score", 5);
         VariableTracker::AddValue("Score", -2);
       },
       IntRecord("Score", 3, 5, 5, 2)},
      {"totals stop at the int range instead of wrapping",
       [] {
         // The drop from the largest to the smallest int is 4294967295, more than an int32 holds,
         // so the reduced total stops at kIntMax. The climb back would overflow the added total in
         // the same way, and the last 1 would push the current value past the range.
         for (std::int32_t value : {kIntMax, kIntMin, kIntMax}) VariableTracker::UpdateValue("Score", value);
         VariableTracker::AddValue("Score", 1);
       },
       IntRecord("Score", kIntMax, kIntMax, kIntMax, kIntMax)},
      {"float values 1.5, 0.25",
       [] {
         // 1.5 adds 1.5, the fall to 0.25 reduces by 1.25, and 0.5 more gives 0.75 with 2.0 added.
         // These values are exact in binary, so the records can be compared with plain equality.
         VariableTracker::UpdateValue("Score", 1.5f);
         VariableTracker::UpdateValue("Score", 0.25f);
         VariableTracker::AddValue("Score", 0.5f);
       },
       {.Key = "Score", .Type = TrackingVariableType::Float, .MaxFloatValue = 1.5f, .CurrentFloatValue = 0.75f,
        .AddFloatValue = 2.0f, .ReducedFloatValue = 1.25f}},
  };
  for (const Case& c : cases) {
    // The cases share the key "Score", so both the memory and the store have to be emptied, or
    // each would continue from the totals of the one before.
    StartRun();
    Store().DeleteAll();
    DataChangeLog log;
    c.reports();
    EXPECT_EQ(VariableTracker::GetDataAnyWay("Score"), c.expected) << c.what;
    EXPECT_EQ(log.records.back(), c.expected) << c.what << ": DataChange after every change";
    EXPECT_EQ(VariableTracker::TryGetData("Score"), c.expected) << c.what;
    // With the memory gone, the same record can only come from the store. No explicit save was
    // made, so the reports themselves must have written it.
    StartRun();
    EXPECT_EQ(VariableTracker::TryGetData("Score"), c.expected) << c.what << ": saved at once";
  }
}

TEST_F(Tracking, ARecordSavedInAnEarlierRunContinuesFromItsTotals) {
  VariableTracker::UpdateValue("Score", 5);
  VariableTracker::UpdateValue("Score", 3);
  const nlohmann::json saved = nlohmann::json::parse(Store().GetString("Analytics.Score"));
  // Fixes the stored format, names and numbers alike: renaming a field or renumbering the types
  // would leave existing saves unreadable. All fields are written, the unused float ones too.
  EXPECT_EQ(saved, (nlohmann::json{{"Key", "Score"},
                                   {"Type", 0},
                                   {"MaxIntValue", 5},
                                   {"CurrentIntValue", 3},
                                   {"AddIntValue", 5},
                                   {"ReducedIntValue", 2},
                                   {"MaxFloatValue", 0.0},
                                   {"CurrentFloatValue", 0.0},
                                   {"AddFloatValue", 0.0},
                                   {"ReducedFloatValue", 0.0}}));

  StartRun();
  // A new run loads nothing in advance; a record is read from the store when its key is first
  // used.
  EXPECT_TRUE(VariableTracker::Datas().empty());
  VariableTracker::UpdateValue("Score", 8);
  // The step is taken from the saved 3, not from 0: 8 adds 5 to the saved 5, making 10, and the
  // reduced 2 is carried over.
  EXPECT_EQ(VariableTracker::GetDataAnyWay("Score"), IntRecord("Score", 8, 8, 10, 2));
}

TEST_F(Tracking, BindKeyMakesAndSavesTheRecordAndRaisesDataChangeOnEveryCall) {
  DataChangeLog log;
  // Looking up an unknown key gives nothing and must not create the record, otherwise the first
  // BindKey below would not be the one that makes it.
  EXPECT_EQ(VariableTracker::TryGetData("Enemy Kills"), std::nullopt);
  VariableTracker::BindKey("Enemy Kills");
  VariableTracker::BindKey("Enemy Kills");
  EXPECT_EQ(log.records, (std::vector<VariableData>(2, IntRecord("Enemy Kills", 0, 0, 0, 0))));
  EXPECT_TRUE(Store().HasKey("Analytics.Enemy Kills"));
  EXPECT_EQ(game::TrackingVariable{"Enemy Kills"}.GetData(), IntRecord("Enemy Kills", 0, 0, 0, 0));
}

// Each enemy taken from a pool binds the key again: a record saved as it stands is not written
// again, one changed since is.
TEST_F(Tracking, BindingASavedRecordAgainWritesNothing) {
  VariableTracker::BindKey("Enemy Kills");
  // Deleting the stored text behind the tracker's back makes a second write visible: the key would
  // reappear if BindKey wrote again.
  Store().DeleteKey("Analytics.Enemy Kills");
  VariableTracker::BindKey("Enemy Kills");
  EXPECT_FALSE(Store().HasKey("Analytics.Enemy Kills")) << "unchanged: not written again";
  VariableTracker::AddValue("Enemy Kills", 1);
  EXPECT_EQ(VariableTracker::TryGetData("Enemy Kills")->CurrentIntValue, 1);
  EXPECT_TRUE(Store().HasKey("Analytics.Enemy Kills")) << "a change is written";
}

TEST_F(Tracking, TrackingVariableBindsAKeyNobodyReportedYet) {
  EXPECT_EQ(game::TrackingVariable{"Wins"}.GetData(), IntRecord("Wins", 0, 0, 0, 0));
  StartRun();
  EXPECT_EQ(VariableTracker::TryGetData("Wins"), IntRecord("Wins", 0, 0, 0, 0)) << "saved";
}

TEST_F(Tracking, StartTrackRecordsTheValueAndEveryChangeUntilEndTrack) {
  const Notification<std::int32_t> levelIndexChanged;
  VariableTracker::StartTrack("Level Passed", 4, levelIndexChanged);
  // The starting value is recorded as a change from 0, so 4 counts as added too.
  EXPECT_EQ(VariableTracker::GetDataAnyWay("Level Passed"), IntRecord("Level Passed", 4, 4, 4, 0));

  // The refused call must not record its 9 either. The 5 that follows gives a maximum and an added
  // total of 5, which would both be higher had the 9 got in.
  EXPECT_EQ(MessageOf([&] { VariableTracker::StartTrack("Level Passed", 9, levelIndexChanged); }),
            "key Level Passed already added");
  levelIndexChanged.Invoke(5);
  EXPECT_EQ(VariableTracker::GetDataAnyWay("Level Passed"), IntRecord("Level Passed", 5, 5, 5, 0))
      << "the first tracking stays, and only it records";

  VariableTracker::EndTrack("Level Passed");
  // After EndTrack the event has no effect on the record, so the 6 is lost and the current value
  // stays 5.
  levelIndexChanged.Invoke(6);
  EXPECT_EQ(VariableTracker::GetDataAnyWay("Level Passed").CurrentIntValue, 5);
  EXPECT_EQ(MessageOf([] { VariableTracker::EndTrack("Level Passed"); }), "key Level Passed not found");

  VariableTracker::StartTrack("Level Passed", 6, levelIndexChanged);
  levelIndexChanged.Invoke(7);
  // Tracking resumes on the existing record: 5 to 6 at the start and 6 to 7 by the event add 1
  // each to the earlier 5, giving 7.
  EXPECT_EQ(VariableTracker::GetDataAnyWay("Level Passed"), IntRecord("Level Passed", 7, 7, 7, 0));
  VariableTracker::EndTrack("Level Passed");
}

TEST_F(Tracking, AFloatVariableIsTrackedThroughItsFloatEvent) {
  const Notification<float> distanceChanged;
  VariableTracker::StartTrack("Distance", 2.5f, distanceChanged);
  // The fall from 2.5 to 1.0 reduces by 1.5 and leaves the maximum at 2.5.
  distanceChanged.Invoke(1.0f);
  const VariableData data = VariableTracker::GetDataAnyWay("Distance");
  EXPECT_EQ(data.Type, TrackingVariableType::Float);
  EXPECT_EQ(data.CurrentValue(), 1.0f);
  EXPECT_EQ(data.MaxValue(), 2.5f);
  EXPECT_EQ(data.ReducedValue(), 1.5f);
  VariableTracker::EndTrack("Distance");
}

// A damaged save or one of another build: the reader gets a new record, the
// log says which key and why, and the text stays until a new value is saved.
TEST_F(Tracking, AStoredRecordThatCannotBeReadCountsAsNewAndItsTextIsKeptUntilTheNextSave) {
  struct Case {
    const char* text;
    const char* reason;
  };
  // In order: text that breaks off, JSON that is not an object, a string where a number belongs, a
  // fraction in an int field, and a type number outside the enum.
  const std::vector<Case> cases{
      {"{\"CurrentIntValue\":", "does not hold the record"},
      {"[1,2]", "does not hold the record"},
      {R"({"CurrentIntValue":"x"})", "does not hold the record"},
      {R"({"CurrentIntValue":1.5})", "field 'CurrentIntValue'"},
      {R"({"Type":7})", "field 'Type' holds 7"},
  };
  for (const Case& c : cases) {
    for (bool throughTryGetData : {false, true}) {
      // Each reading needs a fresh run, since a record already in memory would be returned without
      // looking at the damaged text.
      StartRun();
      Store().SetString("Analytics.Score", c.text);
      // Empties the captured log, so that the check below sees only what this one reading wrote.
      // It expects exactly one message.
      engine::log::TakeCaptured();
      const VariableData read = throughTryGetData ? VariableTracker::TryGetData("Score").value()
                                                  : VariableTracker::GetDataAnyWay("Score");
      EXPECT_EQ(read, IntRecord("Score", 0, 0, 0, 0)) << c.text;
      EXPECT_THAT(engine::log::TakeCaptured(),
                  ElementsAre(AllOf(HasSubstr("'Analytics.Score'"), HasSubstr(c.reason))))
          << c.text;
      EXPECT_EQ(game::TrackingVariable{"Score"}.GetData(), read) << c.text;
      EXPECT_EQ(Store().GetString("Analytics.Score"), c.text) << "reading never rewrites it";
    }
    VariableTracker::UpdateValue("Score", 3);
    EXPECT_EQ(nlohmann::json::parse(Store().GetString("Analytics.Score"))["CurrentIntValue"], 3) << c.text;
  }
}

TEST_F(Tracking, ReadingsFollowTheTypeAndTheTrackingType) {
  // The eight numbers all differ, so a reading taken from the wrong field, or from the fields of
  // the other type, cannot pass.
  VariableData data{.Key = "Score", .MaxIntValue = 9, .CurrentIntValue = 4, .AddIntValue = 12, .ReducedIntValue = 8,
                    .MaxFloatValue = 0.5f, .CurrentFloatValue = 0.25f, .AddFloatValue = 1.5f, .ReducedFloatValue = 1.25f};
  struct Case {
    TrackingType trackingType;
    float intReading;
    float floatReading;
  };
  for (const Case& c : {Case{TrackingType::Max, 9, 0.5f}, Case{TrackingType::Current, 4, 0.25f},
                        Case{TrackingType::Added, 12, 1.5f}, Case{TrackingType::Reduced, 8, 1.25f}}) {
    data.Type = TrackingVariableType::Int;
    EXPECT_EQ(data.GetValue(c.trackingType), c.intReading) << engine::EnumName(c.trackingType);
    data.Type = TrackingVariableType::Float;
    EXPECT_EQ(data.GetValue(c.trackingType), c.floatReading) << engine::EnumName(c.trackingType);
  }
  try {
    (void)data.GetValue(static_cast<TrackingType>(4));
    ADD_FAILURE() << "no error for tracking type 4";
  } catch (const std::out_of_range& error) {
    EXPECT_THAT(error.what(), HasSubstr("trackingType"));
  }
  // A type outside the enum must throw on writing as well as on reading, instead of quietly using
  // one side of the record.
  data.Type = static_cast<TrackingVariableType>(2);
  EXPECT_THROW((void)data.CurrentValue(), std::out_of_range);
  EXPECT_THROW(data.SetCurrentValue(1), std::out_of_range);
}

TEST_F(Tracking, WritingAnIntReadingRoundsAndSaturates) {
  VariableData data;
  // The record is an int one by default, so 2.6 is rounded to 3 and not cut to 2. The two values
  // of 1e20 lie far outside int32, where a plain cast from float is undefined in C++, so they must
  // be held to the limits.
  data.SetCurrentValue(2.6f);
  data.SetMaxValue(1e20f);
  data.SetAddValue(-1e20f);
  EXPECT_EQ(data, (VariableData{.Key = "", .MaxIntValue = kIntMax, .CurrentIntValue = 3, .AddIntValue = kIntMin}));
  data.Type = TrackingVariableType::Float;
  data.SetReducedValue(0.75f);
  EXPECT_EQ(data.ReducedFloatValue, 0.75f);
}

TEST_F(Tracking, MemberKeysNameTheClassAndTheMember) {
  // The key can be asked for by type or from an instance, and both must give the same text, as
  // records are found by it.
  EXPECT_EQ(game::AnalyticsExtensions::GetMemberKey<game::AnalyticsConfig>("IsAutoSave"),
            "game::AnalyticsConfig.IsAutoSave");
  EXPECT_EQ(game::AnalyticsExtensions::GetMemberKey(game::AnalyticsConfig::Instance(), "IsAutoSave"),
            "game::AnalyticsConfig.IsAutoSave");
}

// The tracker under an AnalyticsConfig of the test's own.
class TrackingConfigured : public gametest::TrackerStage {
 protected:
  gametest::ConfigFixture configs;

  // The base constructor has already started a run before the configs exist, so a new run is
  // started once they are written. Call this before any report, as it drops what the tracker holds
  // in memory.
  void Configure(bool enabled, bool autoSave) {
    gametest::WriteTrackingConfigs(configs, enabled, autoSave);
    StartRun();
  }
};

TEST_F(TrackingConfigured, WithTrackingOffNothingIsRecordedOrSavedAndReadersSeeZeros) {
  // Auto-save is on in the config here, yet IsAutoSave below must be false: switching tracking off
  // overrides it.
  Configure(false, true);
  const Notification<std::int32_t> levelIndexChanged;
  DataChangeLog log;
  VariableTracker::StartTrack("Level Passed", 4, levelIndexChanged);
  // With tracking on, a second StartTrack of the same key throws. Here it has to pass silently, as
  // does the EndTrack of a key that was never registered, so callers need not ask whether tracking
  // is on.
  VariableTracker::StartTrack("Level Passed", 4, levelIndexChanged);
  levelIndexChanged.Invoke(5);
  VariableTracker::EndTrack("Level Passed");
  VariableTracker::UpdateValue("Score", 3);
  VariableTracker::AddValue("Enemy Kills", 1);
  VariableTracker::BindKey("Enemy Kills");

  // The result is a fully empty record; even its Key is blank, unlike the zero record that a bound
  // key gets.
  EXPECT_EQ(game::TrackingVariable{"Score"}.GetData(), VariableData{});
  EXPECT_EQ(VariableTracker::TryGetData("Score"), std::nullopt);
  EXPECT_EQ(VariableTracker::GetDataAnyWay("Score"), VariableData{});
  EXPECT_TRUE(log.records.empty());
  EXPECT_TRUE(VariableTracker::Datas().empty());
  EXPECT_FALSE(VariableTracker::IsAutoSave());
  EXPECT_FALSE(Store().HasKey("Analytics.Score"));
  EXPECT_FALSE(Store().HasKey("Analytics.Enemy Kills"));
}

TEST_F(TrackingConfigured, WithoutAutoSaveChangesWaitForSaveAllDirty) {
  Configure(true, false);
  EXPECT_FALSE(VariableTracker::IsAutoSave());
  VariableTracker::UpdateValue("Score", 3);
  VariableTracker::AddValue("Enemy Kills", 2);
  EXPECT_EQ(VariableTracker::TryGetData("Score"), IntRecord("Score", 3, 3, 3, 0));
  // The value can be read from memory at once but is not in the store yet.
  EXPECT_FALSE(Store().HasKey("Analytics.Score"));

  // Has to come before StartRun, which forgets unsaved records. It writes both changed keys, not
  // just the last one.
  VariableTracker::SaveAllDirty();
  StartRun();
  EXPECT_EQ(VariableTracker::TryGetData("Score"), IntRecord("Score", 3, 3, 3, 0));
  EXPECT_EQ(VariableTracker::TryGetData("Enemy Kills"), IntRecord("Enemy Kills", 2, 2, 2, 0));
}

}  // namespace
