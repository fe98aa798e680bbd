/*
 * Checks the colour a gradient gives at, between and beyond its keys, for a NaN time, and with no
 * keys.
 */
#include <limits>

#include <gtest/gtest.h>

#include "engine/content/Gradient.h"

namespace {

TEST(Gradient, BlendsBetweenKeysInAnyOrderAndHoldsTheEnds) {
  // Keys are deliberately unsorted. Time 0.5 lies halfway between those at 0.25 and 0.75, giving
  // (0.5, 0.5, 0, 0.75); NaN takes the earliest key's colour.
  const engine::Gradient gradient({{1.0f, {0, 0, 1, 0}}, {0.25f, {1, 0, 0, 1}}, {0.75f, {0, 1, 0, 0.5f}}});
  const struct {
    float time;
    engine::Color color;
  } cases[] = {{-1, {1, 0, 0, 1}},        {0.25f, {1, 0, 0, 1}}, {0.5f, {0.5f, 0.5f, 0, 0.75f}},
               {0.875f, {0, 0.5f, 0.5f, 0.25f}}, {2, {0, 0, 1, 0}},
               {std::numeric_limits<float>::quiet_NaN(), {1, 0, 0, 1}}};
  for (const auto& c : cases) {
    const engine::Color got = gradient.Evaluate(c.time);
    EXPECT_FLOAT_EQ(got.r, c.color.r) << c.time;
    EXPECT_FLOAT_EQ(got.g, c.color.g) << c.time;
    EXPECT_FLOAT_EQ(got.b, c.color.b) << c.time;
    EXPECT_FLOAT_EQ(got.a, c.color.a) << c.time;
  }
  EXPECT_EQ(engine::Gradient().Evaluate(0.5f), engine::Color{}) << "without keys, white";
}

}  // namespace
