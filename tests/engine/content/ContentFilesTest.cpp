/*
 * Checks how content loading copes with the file system. A table of cases each puts something
 * unreadable or out of bounds on disk, loads it by name and expects a ContentError giving the file
 * and the reason. Two further tests cover the opposite side: different spellings of a path share
 * one loaded asset, and links that stay within the assets folder work.
 */
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/Asset.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentFixture.h"
#include "engine/content/FileSceneSource.h"
#include "engine/content/detail/JsonText.h"
#include "support/TempDir.h"

namespace {

namespace fs = std::filesystem;
using contenttest::ContentFixture;
using ::testing::HasSubstr;

// Files that cannot be read as content, each refused with a ContentError
// naming the file rather than escaping as a library's exception.
struct FileCase {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // Runs before the load; outside is a second temporary folder that already holds Secret.json and
  // Scene.json.
  std::function<void(ContentFixture&, const fs::path& outside)> arrange;
  // Handed to ContentFixture::Load, so a "scenes/" prefix loads a scene instead of an asset.
  std::string load;
  std::string file;  // a part of the file the problem names
  std::string reason;
};

// Common file systems allow 255 bytes in a name, so 300 is refused by the system itself. Defined
// above the table, which copies it while being initialised in order of definition.
const std::string kLongName(300, 'n');
const char* const kOutside = "an asset path must lie inside the assets folder";

const FileCase kFileCases[] = {
    {"NameLongerThanTheFileSystemAllows", [](ContentFixture&, const fs::path&) {}, kLongName, kLongName,
     "File name too long"},
    {"SymbolicLinkLoop",
     [](ContentFixture& f, const fs::path&) { fs::create_symlink("Loop.json", f.assets / "Loop.json"); }, "Loop",
     "Loop.json", "Too many levels of symbolic links"},
    {"FolderWhereAFileBelongs",
     [](ContentFixture& f, const fs::path&) { fs::create_directories(f.assets / "Folder.json"); }, "Folder",
     "Folder.json", "is a folder, not a file"},
    {"FileAboveTheSizeLimit",
     [](ContentFixture& f, const fs::path&) {
       // Growing an empty file reaches one byte past the limit without writing all that text.
       f.Write("Huge", "");
       fs::resize_file(f.assets / "Huge.json", engine::kMaxContentFileBytes + 1);
     },
     "Huge", "Huge.json", "a content file may hold at most"},
    {"FileLinkedFromOutsideTheAssets",
     [](ContentFixture& f, const fs::path& outside) {
       // The link's target exists and holds valid content, so its location is the only ground for
       // refusal.
       fs::create_symlink(outside / "Secret.json", f.assets / "Linked.json");
     },
     "Linked", "Linked", kOutside},
    {"FolderLinkedFromOutsideTheAssets",
     [](ContentFixture& f, const fs::path& outside) { fs::create_directory_symlink(outside, f.assets / "Out"); },
     "Out/Secret", "Out/Secret", kOutside},
    {"SceneLinkedFromOutsideTheAssets",
     [](ContentFixture& f, const fs::path& outside) {
       // Needed because this case never calls Write, which would create the folder.
       fs::create_directories(f.assets / "scenes");
       fs::create_symlink(outside / "Scene.json", f.assets / "scenes" / "Away.json");
     },
     "scenes/Away", "scenes/Away", kOutside},
    {"MissingSound", [](ContentFixture&, const fs::path&) {}, "sounds/Nope", "sounds/Nope.json",
     "no such file (nor Nope.ogg, Nope.wav)"},
    {"ReferencesChainedTooDeep",
     [](ContentFixture& f, const fs::path&) {
       // Chain/0 names Chain/1 and so on up to Chain/39, whose next was never written. The limit
       // of 16 has to stop the load long before that gap is reached.
       for (int i = 0; i < 40; ++i) {
         f.Write("Chain/" + std::to_string(i),
                 R"({"class": "Tuning", "fields": {"next": "Chain/)" + std::to_string(i + 1) + R"("}})");
       }
     },
     "Chain/0", "Chain/0.json", "assets refer to each other more than 16 deep: Chain/0 -> Chain/1"},
};

class UnreadableContent : public ::testing::TestWithParam<FileCase> {};

TEST_P(UnreadableContent, IsRefusedNamingTheFile) {
  const FileCase& c = GetParam();
  ContentFixture fixture;
  test::TempDir outside;
  std::ofstream(outside / "Secret.json") << R"({"class": "Palette"})";
  std::ofstream(outside / "Scene.json") << R"({"objects": []})";
  c.arrange(fixture, outside.Path());
  // Caught by hand to inspect the error's contents; an exception of another type passes this
  // handler and fails the test.
  try {
    fixture.Load(c.load);
    FAIL() << "loaded without complaint";
  } catch (const engine::ContentError& e) {
    EXPECT_THAT(e.First().file, HasSubstr(c.file));
    EXPECT_THAT(e.what(), HasSubstr(c.reason));
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, UnreadableContent, ::testing::ValuesIn(kFileCases),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(AssetPaths, EverySpellingOfAPathNamesOneAsset) {
  ContentFixture fixture;
  fixture.Write("Palettes/Warm", R"({"class": "Palette"})");
  engine::Asset& warm = fixture.store.Load("Palettes/Warm");
  for (const char* spelling : {"./Palettes/Warm", "Palettes//Warm", "Palettes/./Warm", "./Palettes/.//Warm"}) {
    // Compares addresses, since an equal copy would not prove that the spellings share one asset.
    EXPECT_EQ(&fixture.store.Load(spelling), &warm) << spelling;
  }
  // Five loads, one read: the later spellings were answered from the store.
  EXPECT_EQ(fixture.store.FilesRead(), 1);
  EXPECT_EQ(warm.Path(), "Palettes/Warm");
}

TEST(AssetPaths, LinksThatStayInsideTheAssetsAreFollowed) {
  ContentFixture fixture;
  fixture.Write("Palettes/Warm", R"({"class": "Palette"})");
  // A relative link target is resolved from the link's own folder, so this leads to Palettes
  // within the assets.
  fs::create_symlink("Palettes", fixture.assets / "Colours");
  EXPECT_NO_THROW(fixture.store.Load("Colours/Warm"));
}

}  // namespace
