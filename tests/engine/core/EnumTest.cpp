/*
 * Checks that SE_ENUM's names work both ways: look-up minds case, and a value outside the list,
 * such as 7, has an empty name.
 */
#include <gtest/gtest.h>

#include "engine/core/Enum.h"

namespace {

SE_ENUM(Fruit, Apple, Pear, Plum)

TEST(Enum, NamesFollowDeclarationOrderAndRoundTrip) {
  EXPECT_EQ(engine::EnumName(Fruit::Apple), "Apple");
  EXPECT_EQ(engine::EnumName(Fruit::Plum), "Plum");
  EXPECT_EQ(static_cast<int>(Fruit::Plum), 2);
  EXPECT_EQ(engine::EnumFromName<Fruit>("Pear"), Fruit::Pear);
  EXPECT_FALSE(engine::EnumFromName<Fruit>("pear").has_value());
  EXPECT_EQ(engine::EnumName(static_cast<Fruit>(7)), "");
}

}  // namespace
