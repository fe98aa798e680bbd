#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/content/ContentError.h"
#include "engine/content/ResourceStore.h"
#include "support/TempDir.h"

namespace {

using testing::HasSubstr;

// The level's placing components name the template they place; without it a level is refused
// at load, naming the class and the field, instead of standing empty in play.
TEST(LevelPieces, APlacerWithoutItsTemplateIsRefusedAtLoad) {
  const struct {
    const char* cls;
    const char* field;
  } cases[] = {{"LevelCart", "_prefab"}, {"EnemySpot", "Prefab"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cls);
    test::TempDir dir;
    std::ofstream(dir / "Level.json") << R"({"template": {"name": "Spot", "components": [{"class": ")" << c.cls
                                      << R"("}]}})";
    engine::ResourceStore store(dir.Path());
    try {
      store.Load("Level");
      ADD_FAILURE() << "loaded without complaint";
    } catch (const engine::ContentError& e) {
      EXPECT_THAT(e.First().reason, HasSubstr(std::string("required field '") + c.field + "' of " + c.cls));
    }
  }
}

}  // namespace
