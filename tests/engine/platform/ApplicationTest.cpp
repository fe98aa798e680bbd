#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/scene/World.h"

namespace {

using engine::Application;

// Records what would have been opened instead of starting a browser.
struct Stage {
  engine::ManualClock clock;
  engine::World world{clock};
  Application& app = world.Service<Application>();
  std::vector<std::string> launched;

  Stage() {
    app.SetUrlLauncher([this](const std::string& url) {
      launched.push_back(url);
      return true;
    });
  }
};

class OpenUrlRefused : public ::testing::TestWithParam<const char*> {};

TEST_P(OpenUrlRefused, NeverReachesTheLauncher) {
  Stage s;
  engine::log::TakeCaptured();
  EXPECT_FALSE(s.app.OpenURL(GetParam()));
  EXPECT_TRUE(s.launched.empty());
  const auto lines = engine::log::TakeCaptured();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("warning", 0), 0u) << lines[0];
}

INSTANTIATE_TEST_SUITE_P(Application, OpenUrlRefused,
                         ::testing::Values("file:///etc/passwd", "javascript:alert(1)", "example.com/terms", "",
                                           "https://", "https:///path", "http:example.com", "//example.com",
                                           "ftp://example.com", "mailto:a@example.com", "https://exa mple.com",
                                           "https://example.com/\n--help", "https\t://example.com",
                                           " https://example.com", "data:text/html,<b>x</b>"));

class OpenUrlAccepted : public ::testing::TestWithParam<const char*> {};

TEST_P(OpenUrlAccepted, PassesTheAddressAsItIs) {
  Stage s;
  EXPECT_TRUE(s.app.OpenURL(GetParam()));
  EXPECT_EQ(s.launched, std::vector<std::string>{GetParam()});
}

INSTANTIATE_TEST_SUITE_P(Application, OpenUrlAccepted,
                         ::testing::Values("https://example.com/terms", "http://example.com",
                                           "HTTPS://Example.com/a?b=c&d='e';$(f)#g", "https://127.0.0.1:8080/"));

TEST(Application, ALauncherThatFailsIsReported) {
  Stage s;
  s.app.SetUrlLauncher([](const std::string&) { return false; });
  EXPECT_FALSE(s.app.OpenURL("https://example.com"));
}

}  // namespace
