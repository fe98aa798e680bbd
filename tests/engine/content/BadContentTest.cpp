/*
 * Feeds faulty JSON content to the loader and checks that each refusal names the file, the JSON
 * pointer and the reason. The bulk is a table of BadCase rows run by one parameterised test: it
 * writes a row's files into a fixture, loads the row's target and inspects the first problem of
 * the ContentError. Small template builders supply the JSON around the fault, and matching pointer
 * constants say where that JSON ends up. The separate report tests cover what a single row cannot:
 * how many problems one file yields, and that valid required fields load.
 */
#include <map>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/FileSceneSource.h"

namespace {

using contenttest::ContentFixture;
using ::testing::EndsWith;
using ::testing::HasSubstr;

// One row of the table: the files to write, what to load, and the first problem expected. The
// pointer is compared exactly, while the reason need only appear somewhere in the message, so a
// row can quote just the telling part.
struct BadCase {
  // Becomes the last part of the test's name, so it must be unique in the table and hold only
  // characters that GoogleTest accepts in a name.
  const char* name;
  // Maps an asset path without its extension to the JSON text written there. A row that refers to
  // another asset lists that asset too, unless its absence is the fault.
  std::map<std::string, std::string> files;
  std::string load;  // an asset path, or "scenes/<name>" for a scene
  std::string file;  // the file the first problem names, as an asset path
  // An empty pointer stands for the document as a whole, as with malformed JSON or a file of the
  // wrong sort. When something is absent, the pointer names the object that should hold it: a call
  // without a method is reported at the call itself.
  std::string pointer;
  std::string reason;
};

// A template whose root has one EveryKind with these fields.
std::string EveryKindTemplate(const std::string& fields) {
  // The text is spliced in unescaped and must be a complete JSON object, braces included. The root
  // carries the id "root", so that a field can refer to the object itself.
  return R"({"template": {"id": "root", "components": [{"class": "EveryKind", "fields": )" + fields + "}]}}";
}

// Matches the template above, where EveryKind is component 0. If the component moves within the
// template, this pointer must move with it.
const std::string kEveryKindFields = "/template/components/0/fields";

// A template whose root has a Recorder "rec" and a Switchboard with these fields.
std::string SwitchboardTemplate(const std::string& fields) {
  // The Recorder comes first so that calls have a real target, "rec", which leaves the method or
  // the argument as the fault under test. Its place in the list makes the Switchboard component 1.
  return R"({"template": {"id": "root", "components": [{"class": "Recorder", "id": "rec"},
                                                       {"class": "Switchboard", "fields": )" + fields + "}]}}";
}

// Points at the first call in onFire. Rows about another list, such as onFlag or wires, spell out
// their own pointer.
const std::string kCall = "/template/components/1/fields/onFire/0";

// A template whose root has a Link "link" and a Needs with these fields.
std::string NeedsTemplate(const std::string& fields) {
  // Unlike the other builders, this one takes the text that follows the class name, so the
  // argument starts with a comma and its own "fields" key. That lets a row leave the key out
  // altogether and test a component with no fields at all.
  return R"({"template": {"components": [{"class": "Link", "id": "link"}, {"class": "Needs")" + fields + "}]}}";
}

// Needs is component 1, after the Link. Rows add "/fields" themselves, because a missing "fields"
// key is reported at the component.
const std::string kNeeds = "/template/components/1";

// Builds both the deeply nested JSON and the long pointers expected from it. A count of zero gives
// an empty string.
std::string Repeat(const std::string& text, int times) {
  std::string result;
  for (int i = 0; i < times; ++i) result += text;
  return result;
}

// Far deeper than any content nests, and deep enough to overflow the stack of a reader that recurses without a limit.
constexpr int kDeep = 15000;
// Shared by the three nesting rows, since the limit counts arrays and objects alike, whichever
// kind of value they belong to.
const std::string kTooDeep = "arrays and objects nest deeper than 128 levels";

// The table is built from the string constants above, which must stay defined before it because
// initialisation follows the order in the file. The nesting rows count containers up to the 129th.
// The fields object of EveryKind is the 5th, and each further shape adds two, so 5 + 2 * 62 = 129.
// A call's argument is the 8th, being inside the onFire list and the call object, so 8 + 121 =
// 129. Changing a builder's nesting changes those repeat counts.
const BadCase kCases[] = {
    {"MalformedJson", {{"A", R"({"class": "Palette", "fields": {)"}}, "A", "A", "", "malformed JSON"},
    {"NoKnownTopLevelKey", {{"A", R"({"fields": {}})"}}, "A", "A", "", "cannot tell what this file holds"},
    {"UnknownTopLevelKey", {{"A", R"({"class": "Palette", "feilds": {}})"}}, "A", "A", "/feilds",
     "unknown key 'feilds' (did you mean 'fields'?)"},
    {"UnknownClass", {{"A", R"({"class": "Palete"})"}}, "A", "A", "/class",
     "unknown class 'Palete' (did you mean 'Palette'?)"},
    {"ComponentClassAsAsset", {{"A", R"({"class": "Link"})"}}, "A", "A", "/class", "Link is not a kind of Asset"},
    {"UnknownField", {{"A", R"({"class": "Palette", "fields": {"mian": "#ff0000"}})"}}, "A", "A", "/fields/mian",
     "Palette has no field 'mian' (did you mean 'main'?)"},
    {"WrongType", {{"T", EveryKindTemplate(R"({"speed": "fast"})")}}, "T", "T", kEveryKindFields + "/speed",
     "expected a number, got a string (\"fast\")"},
    {"FractionForWholeNumber", {{"T", EveryKindTemplate(R"({"count": 1.5})")}}, "T", "T", kEveryKindFields + "/count",
     "expected a whole number, got the number 1.5"},
    {"WholeNumberOutOfRange", {{"T", EveryKindTemplate(R"({"count": 3000000000})")}}, "T", "T",
     kEveryKindFields + "/count", "3000000000 is out of range for int"},
    {"UnknownEnumMember", {{"T", EveryKindTemplate(R"({"mood": "Happy"})")}}, "T", "T", kEveryKindFields + "/mood",
     "expected one of Calm, Angry, Sleepy (Mood), got a string (\"Happy\")"},
    {"BadEnumInVector", {{"T", EveryKindTemplate(R"({"moods": ["Calm", 2]})")}}, "T", "T",
     kEveryKindFields + "/moods/1", "expected one of Calm, Angry, Sleepy (Mood), got the number 2"},
    {"ShortVector", {{"T", EveryKindTemplate(R"({"v3": [1, 2]})")}}, "T", "T", kEveryKindFields + "/v3",
     "expected an array of 3 numbers, got an array of 2"},
    {"ZeroQuaternion", {{"T", EveryKindTemplate(R"({"rotation": [0, 0, 0, 0]})")}}, "T", "T",
     kEveryKindFields + "/rotation", "cannot be all zeros"},
    {"BadColour", {{"T", EveryKindTemplate(R"({"tint": "#12345"})")}}, "T", "T", kEveryKindFields + "/tint",
     "expected a colour"},
    {"UnknownStructField", {{"T", EveryKindTemplate(R"({"range": {"mni": 1}})")}}, "T", "T",
     kEveryKindFields + "/range/mni", "Range has no field 'mni' (did you mean 'min'?)"},
    {"DanglingReference", {{"T", EveryKindTemplate(R"({"target": "nobody"})")}}, "T", "T",
     kEveryKindFields + "/target", "no object or component with id 'nobody' in this file"},
    {"ReferenceToObjectWithoutThatComponent", {{"T", EveryKindTemplate(R"({"link": "root"})")}}, "T", "T",
     kEveryKindFields + "/link", "object 'GameObject' has no component of class Link"},
    {"ReferenceToComponentOfAnotherClass",
     {{"T", R"({"template": {"components": [{"class": "EveryKind", "id": "every", "fields": {"link": "every"}}]}})"}},
     "T", "T", "/template/components/0/fields/link", "the id names a component of class EveryKind, not Link"},
    {"DuplicateId",
     {{"T", R"({"template": {"id": "a", "children": [{"id": "a"}]}})"}},
     "T", "T", "/template/children/0/id", "id 'a' is already used at /template/id"},
    {"UnknownObjectKey", {{"T", R"({"template": {"postion": [0, 0, 0]}})"}}, "T", "T", "/template/postion",
     "unknown key 'postion' (did you mean 'position'?)"},
    {"PolymorphicOfUnrelatedClass", {{"T", EveryKindTemplate(R"({"shape": {"class": "Unrelated"}})")}}, "T", "T",
     kEveryKindFields + "/shape/class", "Unrelated is not a kind of Shape"},
    {"PolymorphicOfUnknownClass", {{"T", EveryKindTemplate(R"({"shapes": [{"class": "Cirle"}]})")}}, "T", "T",
     kEveryKindFields + "/shapes/0/class", "unknown class 'Cirle' (did you mean 'Circle'?)"},
    {"PolymorphicWithoutClass", {{"T", EveryKindTemplate(R"({"shape": {"fields": {}}})")}}, "T", "T",
     kEveryKindFields + "/shape", "expected \"class\" naming a kind of Shape"},
    {"MissingAsset", {{"T", EveryKindTemplate(R"({"palette": "Palettes/Nope"})")}}, "T", "T",
     kEveryKindFields + "/palette", "cannot load asset 'Palettes/Nope'"},
    {"AssetOfWrongClass",
     {{"T", EveryKindTemplate(R"({"palette": "Tunings/Fast"})")}, {"Tunings/Fast", R"({"class": "Tuning"})"}}, "T",
     "T", kEveryKindFields + "/palette", "'Tunings/Fast' is an asset of class Tuning, not Palette"},
    {"AssetPathLeavingTheRoot", {{"A", R"({"class": "Tuning", "fields": {"palette": "../Secret"}})"}}, "A", "A",
     "/fields/palette", "an asset path must lie inside the assets folder"},
    {"ProblemInReferencedAsset",
     {{"A", R"({"class": "Tuning", "fields": {"palette": "B"}})"},
      {"B", R"({"class": "Palette", "fields": {"main": [1, 2]}})"}},
     "A", "A", "/fields/palette", "B.json at /fields/main: expected a colour"},
    {"AssetsInACircle",
     {{"A", R"({"class": "Tuning", "fields": {"next": "B"}})"}, {"B", R"({"class": "Tuning", "fields": {"next": "A"}})"}},
     "A", "A", "/fields/next", "assets refer to each other in a circle: A -> B -> A"},
    {"ObjectReferenceOutsideAnObjectTree",
     {{"A", R"({"class": "Tuning", "fields": {"shape": {"class": "Square", "fields": {"anchor": "x"}}}})"}}, "A", "A",
     "/fields/shape/fields/anchor", "references to objects and components work only inside templates and scenes"},
    {"CallToUnknownTarget", {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "ghost", "method": "Ping"}]})")}},
     "T", "T", kCall + "/target", "no object or component with id 'ghost' in this file"},
    {"CallToUnknownMethod", {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "rec", "method": "Pnig"}]})")}},
     "T", "T", kCall + "/method", "Recorder has no invokable method 'Pnig' (did you mean 'Ping'?)"},
    {"CallToUnknownMethodOfAnObject",
     {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "root", "method": "SetActiv"}]})")}}, "T", "T",
     kCall + "/method",
     "object 'GameObject' and its components have no invokable method 'SetActiv' (did you mean 'SetActive'?)"},
    {"CallInAStructInAList",
     {{"T", SwitchboardTemplate(R"({"wires": [{"label": "a", "callback": [{"target": "rec", "method": "Pnig"}]}]})")}},
     "T", "T", "/template/components/1/fields/wires/0/callback/0/method", "Recorder has no invokable method 'Pnig'"},
    {"CallArgumentOfWrongKind",
     {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "rec", "method": "Count", "argument": "three"}]})")}}, "T",
     "T", kCall + "/argument", "expected a whole number, got a string (\"three\")"},
    {"CallArgumentNamingNoObject",
     {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "rec", "method": "Point", "argument": "ghost"}]})")}}, "T",
     "T", kCall + "/argument", "no object or component with id 'ghost' in this file"},
    {"CallArgumentForAMethodTakingNone",
     {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "rec", "method": "Ping", "argument": 1}]})")}}, "T", "T",
     kCall + "/argument", "method 'Ping' of Recorder takes no argument"},
    {"CallWithoutTheArgumentItsMethodNeeds",
     {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "rec", "method": "Count"}]})")}}, "T", "T", kCall,
     "method 'Count' of Recorder takes an int: give it an \"argument\""},
    {"CallWhoseListPassesAnotherKind",
     {{"T", SwitchboardTemplate(R"({"onFlag": [{"target": "rec", "method": "Count"}]})")}}, "T", "T",
     "/template/components/1/fields/onFlag/0",
     "method 'Count' of Recorder takes an int: give it an \"argument\" (this list passes a bool)"},
    {"CallWithoutMethod", {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "rec"}]})")}}, "T", "T", kCall,
     "expected \"method\""},
    {"CallOutsideAnObjectTree",
     {{"A", R"({"class": "Tuning", "fields": {"onChange": [{"target": "x", "method": "Ping"}]}})"}}, "A", "A",
     "/fields/onChange/0", "references to objects and components work only inside templates and scenes"},
    {"KeyGivenTwice", {{"A", R"({"class": "Palette", "fields": {"main": "#000000", "main": "#ffffff"}})"}}, "A", "A",
     "/fields/main", "key 'main' is given twice in this object"},
    {"KeyGivenTwiceInAnArrayElement", {{"T", R"({"template": {"children": [{}, {"name": "a", "name": "b"}]}})"}}, "T",
     "T", "/template/children/1/name", "key 'name' is given twice"},
    {"NumberBeyondADouble", {{"T", EveryKindTemplate(R"({"precise": 1e999})")}}, "T", "T",
     kEveryKindFields + "/precise", "the number 1e999 is out of range"},
    {"NumberBeyondADoubleInAnArray", {{"T", EveryKindTemplate(R"({"numbers": [1, 2, -1e999]})")}}, "T", "T",
     kEveryKindFields + "/numbers/2", "the number -1e999 is out of range"},
    // Containers: the root, "template", then an array and an object per child; the 129th is refused.
    {"ChildrenNestedTooDeep",
     {{"T", R"({"template": )" + Repeat(R"({"children": [)", kDeep) + Repeat("]}", kDeep) + "}"}}, "T", "T",
     "/template" + Repeat("/children/0", 63) + "/children", kTooDeep},
    {"PolymorphicValuesNestedTooDeep",
     {{"T", EveryKindTemplate(Repeat(R"({"shape": {"class": "Circle", "fields": )", kDeep) + "{}" +
                              Repeat("}}", kDeep))}},
     "T", "T", kEveryKindFields + Repeat("/shape/fields", 62), kTooDeep},
    {"CallArgumentNestedTooDeep",
     {{"T", SwitchboardTemplate(R"({"onFire": [{"target": "rec", "method": "Say", "argument": )" +
                                Repeat("[", kDeep) + Repeat("]", kDeep) + "}]}")}},
     "T", "T", kCall + "/argument" + Repeat("/0", 121), kTooDeep},
    {"VectorComponentBeyondAFloat", {{"T", EveryKindTemplate(R"({"v3": [1, 1e39, 0]})")}}, "T", "T",
     kEveryKindFields + "/v3/1", "1e+39 is out of range"},
    {"VectorComponentOfWrongType", {{"T", EveryKindTemplate(R"({"v2": [1, "x"]})")}}, "T", "T",
     kEveryKindFields + "/v2/1", "expected a number, got a string (\"x\")"},
    {"RotationComponentBeyondAFloat", {{"T", EveryKindTemplate(R"({"rotation": [0, 0, -1e39, 1]})")}}, "T", "T",
     kEveryKindFields + "/rotation/2", "-1e+39 is out of range"},
    {"ColourChannelOfWrongType", {{"T", EveryKindTemplate(R"({"tint": [1, 0, null]})")}}, "T", "T",
     kEveryKindFields + "/tint/2", "expected a number, got null"},
    {"AbsoluteAssetPath", {{"A", R"({"class": "Tuning", "fields": {"palette": "/etc/passwd"}})"}}, "A", "A",
     "/fields/palette", "an asset path must lie inside the assets folder"},
    {"RequiredPolymorphicSetToNull",
     {{"T", NeedsTemplate(R"(, "fields": {"shape": null, "palette": "P", "link": "link"})")}, {"P", R"({"class": "Palette"})"}},
     "T", "T", kNeeds + "/fields/shape", "shape is required and cannot be null"},
    {"RequiredAssetSetToNull",
     {{"T", NeedsTemplate(R"(, "fields": {"palette": null, "link": "link"})")}}, "T", "T", kNeeds + "/fields/palette",
     "palette is required and cannot be null"},
    {"RequiredReferenceSetToNull",
     {{"T", NeedsTemplate(R"(, "fields": {"palette": "P", "link": null})")}, {"P", R"({"class": "Palette"})"}}, "T",
     "T", kNeeds + "/fields/link", "link is required and cannot be null"},
    {"RequiredFieldLeftOut",
     {{"T", NeedsTemplate(R"(, "fields": {"palette": "P"})")}, {"P", R"({"class": "Palette"})"}}, "T", "T",
     kNeeds + "/fields", "required field 'link' of Needs is not set"},
    {"RequiredFieldsWithoutFields", {{"T", NeedsTemplate("")}}, "T", "T", kNeeds,
     "required field 'palette' of Needs is not set"},
    {"StringWithANul", {{"A", R"({"class": "Tuning", "fields": {"palette": "..\u0000/Palettes/Warm"}})"}}, "A", "A",
     "/fields/palette", "a string cannot hold a NUL character"},
    {"KeyWithANul", {{"A", R"({"class": "Tuning", "fields": {"level\u0000": 1}})"}}, "A", "A", "/fields",
     "a string cannot hold a NUL character"},
    {"SceneLoadedAsAsset", {{"A", R"({"objects": []})"}}, "A", "A", "", "this is a scene"},
    {"BadComponentInScene",
     {{"scenes/Level", R"({"objects": [{"name": "a"}, {"components": [{"class": "Nope"}]}]})"}}, "scenes/Level",
     "scenes/Level", "/objects/1/components/0/class", "unknown class 'Nope'"},
    {"AssetLoadedAsScene", {{"scenes/Level", R"({"class": "Palette"})"}}, "scenes/Level", "scenes/Level", "",
     "expected a scene"},
};

// Needs no shared set-up, because the test body makes a new fixture for each row.
class BadContent : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadContent, IsRefusedNamingFilePointerAndReason) {
  const BadCase& c = GetParam();
  ContentFixture fixture;
  // All files are written before the load, since a reference is followed while the file that holds
  // it is being read.
  for (const auto& [path, json] : c.files) fixture.Write(path, json);
  try {
    fixture.Load(c.load);
    // Reached only if nothing was thrown. FAIL records the failure and returns, so the catch below
    // does not hide it. An exception of another type is not caught here and fails the test as
    // well.
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    // The reference is used only inside this handler, while the exception that holds the problem
    // is alive.
    const engine::ContentProblem& problem = e.First();
    // Only the end is compared, which leaves room for a folder in front of the asset path. When
    // the fault lies in a referenced asset, this is still the referring file: for A pointing at a
    // faulty B, the file is A and the reason quotes B.
    EXPECT_THAT(problem.file, EndsWith(c.file + ".json"));
    // Compared in full, so that an error reported at a parent or a neighbouring element fails the
    // row.
    EXPECT_EQ(problem.pointer, c.pointer);
    EXPECT_THAT(problem.reason, HasSubstr(c.reason));
    // The text of the exception must carry the file and reason too, for callers that print only
    // what().
    EXPECT_THAT(e.what(), HasSubstr(problem.file));
    EXPECT_THAT(e.what(), HasSubstr(c.reason));
  }
}

// Names each test after its row instead of its index, so a failure shows the case at once and
// adding a row does not rename the others.
INSTANTIATE_TEST_SUITE_P(Cases, BadContent, ::testing::ValuesIn(kCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(BadContentReport, ARequiredReferenceThatCannotBeSetIsOneProblem) {
  ContentFixture fixture;
  fixture.Write("P", R"({"class": "Palette"})");
  // The required link is given but names an id that does not exist. That could count twice, as a
  // dangling reference and as a required field left unset.
  fixture.Write("T", NeedsTemplate(R"(, "fields": {"palette": "P", "link": "ghost"})"));
  try {
    fixture.store.Load("T");
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    // ASSERT rather than EXPECT, so the reason is examined only when there is exactly one problem.
    ASSERT_EQ(e.Problems().size(), 1u) << e.what();
    EXPECT_THAT(e.First().reason, HasSubstr("no object or component with id 'ghost'"));
  }
}

TEST(BadContentReport, RequiredFieldsSetOrKeptAtAGoodDefaultLoad) {
  ContentFixture fixture;
  fixture.Write("P", R"({"class": "Palette"})");
  // The counterpart to the refused rows: palette and link are set, and shape is left out. Leaving
  // shape out is accepted although setting it to null is refused, because an untouched field keeps
  // its default.
  fixture.Write("T", NeedsTemplate(R"(, "fields": {"palette": "P", "link": "link"})"));
  EXPECT_NO_THROW(fixture.store.Load("T"));
}

TEST(BadContentReport, NamesEveryProblemOfAFile) {
  ContentFixture fixture;
  // Four faults on purpose, spread over the object and two components: a number as name, text as
  // count, a number as label, and a target id that nothing has. Finding them all requires the
  // loader to carry on after the first, across fields and components.
  fixture.Write("T", R"({"template": {"name": 3, "components": [
      {"class": "EveryKind", "fields": {"count": "many", "label": 7}},
      {"class": "Link", "fields": {"target": "ghost"}}]}})");
  try {
    fixture.store.Load("T");
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    std::vector<std::string> pointers;
    for (const auto& problem : e.Problems()) pointers.push_back(problem.pointer);
    // The order of the problems is left open. The matcher still demands exactly these four, so an
    // extra or repeated problem fails.
    EXPECT_THAT(pointers, ::testing::UnorderedElementsAre("/template/name", "/template/components/0/fields/count",
                                                          "/template/components/0/fields/label",
                                                          "/template/components/1/fields/target"));
    // The message spells out one problem and counts the rest, 4 - 1 = 3.
    EXPECT_THAT(e.what(), HasSubstr("and 3 more problems"));
  }
}

}  // namespace
