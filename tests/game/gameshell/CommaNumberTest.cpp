/*
 * Checks that processNumber() sets commas between groups of three digits, but leaves a negative
 * number such as -4000 ungrouped.
 */
#include "game/utils/commaNumber.h"

#include <gtest/gtest.h>

TEST(CommaNumber, GroupsPositiveNumbersByThree)
{
    const std::pair<int, std::string_view> cases[] = {
        {0, "0"}, {999, "999"}, {4000, "4,000"}, {123456, "123,456"}, {10000000, "10,000,000"}, {-4000, "-4000"}};
    for (const auto& [number, text] : cases)
        EXPECT_EQ(game::commaNumber::processNumber(number), text);
}
