#include <sstream>

#include <gtest/gtest.h>

#include "engine/content/Validate.h"

namespace {

// Every shipped file, the demo scenes included, with every class the program links.
TEST(ShippedConfigs, PassValidation) {
  std::ostringstream out;
  EXPECT_EQ(engine::ValidateAssets(SE_ASSETS_DIR, out), 0) << out.str();
}

}  // namespace
