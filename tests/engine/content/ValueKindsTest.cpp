/*
 * Authors one component with fields of many kinds in JSON and checks that they arrive as written,
 * first on the loaded template and then on an instantiated copy. Both go through the same helper,
 * which is told which child and which palette the references must lead to. A second component
 * without fields shows that whatever is left out keeps its default. A separate test loads the
 * smallest whole numbers of both sizes.
 */
#include <cstdint>
#include <limits>
#include <string>

#include <glm/gtc/epsilon.hpp>
#include <gtest/gtest.h>

#include "engine/content/ContentFixture.h"
#include "engine/content/ContentTypes.h"
#include "engine/content/Instantiate.h"
#include "engine/content/Template.h"
#include "engine/scene/World.h"

namespace {

using contenttest::Circle;
using contenttest::ContentFixture;
using contenttest::EveryKind;
using contenttest::Link;
using contenttest::Mood;
using contenttest::Palette;
using contenttest::Range;
using contenttest::Square;

// Several values are picked to be awkward: big does not fit in 32 bits, turn has length 2, the
// ranges leave members out and the lists hold nulls. References name "child" before the child
// appears in the file, so they can't be resolved while reading straight through.
constexpr const char* kEveryKind = R"({"template": {"name": "Holder", "components": [
  {"class": "EveryKind", "fields": {
    "flag": true, "count": -42, "big": 9000000000, "speed": 2.25, "precise": 0.125,
    "label": "hello", "mood": "Sleepy",
    "v2": [1, 2], "v3": [1, 2, 3], "v4": [1, 2, 3, 4],
    "rotation": [0, 90, 0], "turn": [0, 0, 0, 2],
    "tint": "#FF000080",
    "numbers": [3, 1, 2], "switches": [true, false, true], "names": ["a", "b"], "moods": ["Angry", "Calm"],
    "range": {"min": 2, "max": 5}, "ranges": [{"max": 3}, {"min": -1}],
    "shape": {"class": "Circle", "fields": {"size": 2, "radius": 0.5}},
    "shapes": [{"class": "Square", "fields": {"corners": 5, "anchor": "child"}}, null, {"class": "Circle"}],
    "palette": "Palettes/Warm",
    "target": "child", "link": "child", "targets": ["child", null]
  }},
  {"class": "EveryKind"}],
  "children": [{"name": "Child", "id": "child", "components": [{"class": "Link", "fields": {"value": 7}}]}]
}})";

// The values kEveryKind authors, checked on the loaded template and on its copy alike.
void ExpectAuthored(const EveryKind& k, const engine::GameObject& child, const Palette& palette) {
  EXPECT_TRUE(k.flag);
  EXPECT_EQ(k.count, -42);
  EXPECT_EQ(k.big, 9000000000);
  // 2.25 and 0.125 are exact in binary, so plain equality holds here.
  EXPECT_EQ(k.speed, 2.25f);
  EXPECT_EQ(k.precise, 0.125);
  EXPECT_EQ(k.label, "hello");
  EXPECT_EQ(k.mood, Mood::Sleepy);
  EXPECT_EQ(k.v2, glm::vec2(1, 2));
  EXPECT_EQ(k.v3, glm::vec3(1, 2, 3));
  EXPECT_EQ(k.v4, glm::vec4(1, 2, 3, 4));
  // Euler [0, 90, 0] is a quarter turn about +Y: forward (+Z) becomes +X.
  EXPECT_TRUE(glm::all(glm::epsilonEqual(k.rotation * glm::vec3(0, 0, 1), glm::vec3(1, 0, 0), 1e-5f)));
  // The file has x, y, z, w, while glm's constructor takes w first. [0, 0, 0, 2] divided by its
  // length 2 is therefore the identity.
  EXPECT_EQ(k.turn, glm::quat(1, 0, 0, 0)) << "a quaternion is normalised";
  // Each pair of hex digits is divided by 255: FF gives 1, and 80 is 128, an alpha of about 0.5.
  EXPECT_EQ(k.tint, (engine::Color{1, 0, 0, 128.0f / 255.0f}));
  EXPECT_EQ(k.numbers, (std::vector<int>{3, 1, 2}));
  EXPECT_EQ(k.switches, (std::vector<bool>{true, false, true}));
  EXPECT_EQ(k.names, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(k.moods, (std::vector<Mood>{Mood::Angry, Mood::Calm}));
  EXPECT_EQ(k.range, (Range{2, 5}));
  // A member left out keeps Range's default: {"max": 3} has min 0, and {"min": -1} has max 1.
  EXPECT_EQ(k.ranges, (std::vector<Range>{{0, 3}, {-1, 1}}));
  auto* circle = dynamic_cast<const Circle*>(k.shape.get());
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->size, 2);
  EXPECT_EQ(circle->radius, 0.5f);
  ASSERT_EQ(k.shapes.size(), 3u);
  auto* square = dynamic_cast<const Square*>(k.shapes[0].get());
  ASSERT_NE(square, nullptr);
  EXPECT_EQ(square->corners, 5);
  // A reference inside a polymorphic value is resolved like the others. On the copy, child is the
  // copy's own, so this also shows that remapping reaches into the shapes.
  EXPECT_EQ(square->anchor, &child);
  // A null keeps its place in the list, which leaves the second circle at index 2.
  EXPECT_EQ(k.shapes[1], nullptr);
  EXPECT_NE(dynamic_cast<const Circle*>(k.shapes[2].get()), nullptr);
  // The palette is shared: the copy points at the same asset as the template, while its references
  // to child move to the new tree.
  EXPECT_EQ(k.palette, &palette);
  EXPECT_EQ(k.target, &child);
  EXPECT_EQ(k.link, child.GetComponent<Link>());
  // Handle<GameObject> needs a pointer to non-const; the cast only serves the comparison, and
  // child is not changed.
  EXPECT_EQ(k.targets,
            (std::vector<engine::Handle<engine::GameObject>>{const_cast<engine::GameObject*>(&child), nullptr}));
}

// Compares a sample of the fields with a fresh EveryKind, so a changed default needs no change
// here.
void ExpectDefaults(const EveryKind& k) {
  const EveryKind defaults;
  EXPECT_EQ(k.speed, defaults.speed);
  EXPECT_EQ(k.label, defaults.label);
  EXPECT_EQ(k.mood, defaults.mood);
  EXPECT_EQ(k.tint, defaults.tint);
  EXPECT_TRUE(k.numbers.empty());
  EXPECT_EQ(k.shape, nullptr);
  EXPECT_EQ(k.target, nullptr);
}

struct ValueKinds : ::testing::Test {
  ContentFixture fixture;
  engine::ManualClock clock;
  engine::World world{clock};

  void SetUp() override {
    fixture.Write("Palettes/Warm", R"({"class": "Palette", "fields": {"main": [1, 0.5, 0], "others": ["#000000"]}})");
    fixture.Write("Holder", kEveryKind);
  }
};

TEST_F(ValueKinds, EveryKindLoadsAsAuthored) {
  auto& holder = static_cast<engine::Template&>(fixture.store.Load("Holder"));
  // The holder's own load has already resolved this path. Loading it again must give the same
  // object, since ExpectAuthored compares addresses.
  auto& palette = static_cast<Palette&>(fixture.store.Load("Palettes/Warm"));
  const engine::GameObject& root = holder.Root();
  auto kinds = root.GetComponents<EveryKind>();
  ASSERT_EQ(kinds.size(), 2u);
  ExpectAuthored(*kinds[0], *root.Children().at(0), palette);
  ExpectDefaults(*kinds[1]);
  // Three numbers leave alpha at 1, and so does the six-digit "#000000" below.
  EXPECT_EQ(palette.main, (engine::Color{1, 0.5f, 0, 1}));
  EXPECT_EQ(palette.others, (std::vector<engine::Color>{{0, 0, 0, 1}}));
}

TEST_F(ValueKinds, EveryKindSurvivesACopy) {
  auto& holder = static_cast<engine::Template&>(fixture.store.Load("Holder"));
  auto& palette = static_cast<Palette&>(fixture.store.Load("Palettes/Warm"));
  engine::GameObject& copy = engine::Instantiate(holder, world.ActiveScene());
  auto kinds = copy.GetComponents<EveryKind>();
  ASSERT_EQ(kinds.size(), 2u);
  ExpectAuthored(*kinds[0], *copy.Children().at(0), palette);
  ExpectDefaults(*kinds[1]);

  // The copy owns polymorphic values of its own.
  const auto& original = *holder.Root().GetComponent<EveryKind>();
  EXPECT_NE(kinds[0]->shape.get(), original.shape.get());
  EXPECT_NE(kinds[0]->shapes[0].get(), original.shapes[0].get());
}

}  // namespace

namespace {

TEST(WholeNumbers, TheSmallestOfEachSizeLoads) {
  ContentFixture fixture;
  // The smallest value is one further from zero than the largest: reading 2147483648 first and
  // negating it afterwards would not fit in an int.
  fixture.Write("T", R"({"template": {"components": [{"class": "EveryKind", "fields": {
      "count": -2147483648, "big": -9223372036854775808, "numbers": [2147483647, -2147483648]}}]}})");
  const auto& k = *static_cast<engine::Template&>(fixture.store.Load("T")).Root().GetComponent<EveryKind>();
  EXPECT_EQ(k.count, std::numeric_limits<int>::min());
  EXPECT_EQ(k.big, std::numeric_limits<std::int64_t>::min());
  EXPECT_EQ(k.numbers, (std::vector<int>{std::numeric_limits<int>::max(), std::numeric_limits<int>::min()}));
}

}  // namespace
