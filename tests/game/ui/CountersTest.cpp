/*
 * Checks how counters turn numbers into text and how that text changes from frame to frame. The
 * format table calls FormatCustomNumber directly; the other tests spawn a counter from JSON on a
 * UiStage and read its Text component. For the digital counter, Counter has to run before Shown,
 * because it sets the `text` pointer that Shown samples once a frame. The falling counter is
 * followed through the separate text object it spawns, from its label, colour and place to its
 * removal.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UiStage.h"
#include "game/ui/counters/DigitalCounter.h"
#include "game/ui/counters/FallingCounter.h"
#include "game/ui/counters/FallingText.h"
#include "game/ui/counters/NumberFormat.h"

namespace {

struct FormatCase {
  const char* format;
  int value;
  const char* shown;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FormatCase; a failing row is then printed as its format and value.
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format << " " << c.value; }

class CustomNumberFormat : public ::testing::TestWithParam<FormatCase> {};

TEST_P(CustomNumberFormat, PlacesDigitsByPlaceholder) {
  EXPECT_EQ(game::FormatCustomNumber(GetParam().value, GetParam().format), GetParam().shown);
}

// A 0 always prints a digit and a # only a significant one, so "0#" turns 5 into "05" and "#"
// turns 0 into nothing. Digits beyond the placeholders are kept, and a minus goes before any
// literal text. The last row is the lowest int, written as a subtraction because 2147483648 does
// not fit an int; a formatter that negates it as an int would overflow.
INSTANTIATE_TEST_SUITE_P(
    Formats, CustomNumberFormat,
    ::testing::Values(FormatCase{"000000", 5, "000005"}, FormatCase{"000000", 0, "000000"},
                      FormatCase{"000000", -42, "-000042"},
                      FormatCase{"000000", 1234567, "1234567"}, FormatCase{"#", 0, ""},
                      FormatCase{"0#", 5, "05"}, FormatCase{"#,##0", 1234567, "1,234,567"},
                      FormatCase{"0,000", 5, "0,005"}, FormatCase{"00-00", 1234, "12-34"},
                      FormatCase{"x0", -2147483647 - 1, "-x2147483648"}));

struct Counters : ::testing::Test {
  gametest::UiStage stage;

  // `fields` is spliced in right after the `_target` entry, so it must be empty or begin with a
  // comma. The call also points `text` at the new object's label for Shown.
  game::DigitalCounter& Counter(const std::string& fields) {
    engine::GameObject& object = stage.Spawn("UI/Counter", R"({"name": "Counter", "components": [
        {"class": "Text", "id": "text"},
        {"class": "DigitalCounter", "fields": {"_target": "text")" +
                                                               fields + "}}]}");
    text = object.GetComponent<engine::Text>();
    return *object.GetComponent<game::DigitalCounter>();
  }
  // The text in each of `frames` frames, the first being the one of the call.
  std::vector<std::string> Shown(int frames) {
    // The first entry is read without stepping, so Shown(6) steps only five frames.
    std::vector<std::string> shown{text->GetText()};
    for (int i = 1; i < frames; ++i) {
      stage.Step();
      shown.push_back(text->GetText());
    }
    return shown;
  }

  // Borrowed from the spawned object; null until Counter has run.
  engine::Text* text = nullptr;
};

TEST_F(Counters, DigitalCounterStepsToItsTargetOneStepAFrame) {
  game::DigitalCounter& counter = Counter("");
  // The first step is taken inside the call, which is why the first text is already 000001 and not
  // 000000.
  counter.UpdateValue(5);
  EXPECT_THAT(Shown(6),
              ::testing::ElementsAre("000001", "000002", "000003", "000004", "000005", "000005"));
  counter.UpdateValue(3);
  EXPECT_THAT(Shown(3), ::testing::ElementsAre("000004", "000003", "000003")) << "counts down too";
}

TEST_F(Counters, DigitalCounterTrimsLeadingZerosDownToPrefixAndPostfix) {
  game::DigitalCounter& counter =
      Counter(R"(, "_trimZeros": true, "Prefix": "x", "Postfix": " coins")");
  counter.UpdateValue(3);
  EXPECT_THAT(Shown(3), ::testing::ElementsAre("x1 coins", "x2 coins", "x3 coins"));
  // Zero is formatted as 000000, and trimming takes every digit, so only the prefix and postfix
  // remain.
  counter.UpdateValueInstantly(0);
  EXPECT_EQ(text->GetText(), "x coins");
  // The formatted text is -000007: it begins with the sign, so there is no leading zero to trim.
  counter.SetValue(-7);
  EXPECT_EQ(text->GetText(), "x-000007 coins") << "a sign keeps the zeros behind it";
}

TEST_F(Counters, AnInstantUpdateSettlesTheCountAndTheNextUpdateCountsOnFromIt) {
  game::DigitalCounter& counter = Counter(R"(, "_format": "0")");
  counter.UpdateValue(10);
  EXPECT_THAT(Shown(2), ::testing::ElementsAre("1", "2"));
  // The count towards 10 is still running here; if it went on, the text would leave 50 in the next
  // frame.
  counter.UpdateValueInstantly(50);
  EXPECT_THAT(Shown(3), ::testing::ElementsAre("50", "50", "50")) << "the running count stops there";
  counter.UpdateValue(52);
  EXPECT_THAT(Shown(4), ::testing::ElementsAre("51", "52", "52", "52"));
}

TEST_F(Counters, EachUpdateCountsWithARoutineOfItsOwn) {
  game::DigitalCounter& counter = Counter(R"(, "_step": 2, "_format": "0")");
  counter.UpdateValue(7);
  // With a step of 2 the first call shows 2 and this one 4, both before a frame passes. In the
  // next frame one routine goes to 6 and the other to 8, where the count stays.
  counter.UpdateValue(8);
  EXPECT_THAT(Shown(3), ::testing::ElementsAre("4", "8", "8"))
      << "two routines, two steps a frame, none past 8";
}

TEST_F(Counters, FallingCounterSpawnsAFadingTextNearItsSpawnPointThatGoesAfterItsDuration) {
  // Written before the counter is used, since the counter's `_spawn` field names this prefab by
  // its path.
  stage.Write("UI/FallingText", R"({"template": {"name": "FallingText", "components": [
      {"class": "Text", "id": "text"}, {"class": "Animator", "id": "animator"},
      {"class": "FallingText", "fields": {"_text": "text", "_animator": "animator"}}]}})");
  engine::GameObject& object =
      stage.Spawn("UI/FallingCounter", R"({"name": "Counter", "components": [
      {"class": "FallingCounter", "fields": {"Prefix": "+", "_duration": 0.5, "_optional": {"color": [1, 0.5, 0, 1]},
        "_spawn": {"prefab": "UI/FallingText", "spawnPoint": "point"}}}],
    "children": [{"name": "Point", "id": "point", "position": [10, 0, 0]}]})");
  object.GetComponent<game::FallingCounter>()->UpdateValue(12);

  auto* spawned = stage.world.ActiveScene().FindObjectOfType<game::FallingText>();
  ASSERT_NE(spawned, nullptr);
  const auto& label = *spawned->gameObject().GetComponent<engine::Text>();
  EXPECT_EQ(label.GetText(), "+12");
  EXPECT_EQ(label.GetColor(), (engine::Color{1.0f, 0.5f, 0.0f, 1.0f}));
  // The spawn point is at x = 10. The text may land up to 1.5 to either side of it in x and z and
  // up to 0.5 above it, so ranges are checked and not one place.
  const glm::vec3 p = spawned->transform().Position();
  EXPECT_THAT(std::vector<float>({p.x, p.y, p.z}),
              ::testing::ElementsAre(::testing::AllOf(::testing::Ge(8.5f), ::testing::Le(11.5f)),
                                     ::testing::AllOf(::testing::Ge(0.0f), ::testing::Le(0.5f)),
                                     ::testing::AllOf(::testing::Ge(-1.5f), ::testing::Le(1.5f))));
  // The handle turns false once the text is destroyed, where the plain pointer would be left
  // dangling.
  engine::Handle<game::FallingText> alive = spawned;
  // 0.4 s is short of the 0.5 s duration; the 0.2 s after it bring the total to 0.6 s, past it.
  stage.StepSeconds(0.4);
  EXPECT_TRUE(alive);
  stage.StepSeconds(0.2);
  EXPECT_FALSE(alive);
}

}  // namespace
