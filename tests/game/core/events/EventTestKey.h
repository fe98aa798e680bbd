#pragma once

#include <string>

#include <gtest/gtest.h>

namespace game {

// The bus tables are process-wide and never cleared, so each test raises keys of its own,
// named after it.
inline std::string EventTestKey() {
  const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

}  // namespace game
