/*
 * Checks how figures are written as text, alone and as a change from one value to another.
 */
#include "game/ui/QBFigureText.h"

#include <gtest/gtest.h>

namespace {

TEST(QBFigureText, NumbersKeepAtMostTwoDecimalsAndNoTrailingZeros) {
    struct Case {
        float value;
        const char* text;
    };
    // Rounding comes before zeros are dropped: 2.999 becomes 3.00 and then 3.
    const Case cases[] = {
        {0.f, "0"},        {1.f, "1"},        {40.f, "40"},    {0.5f, "0.5"}, {0.85f, "0.85"},
        {1.3333f, "1.33"}, {0.6666f, "0.67"}, {0.05f, "0.05"}, {2.999f, "3"}, {1.75f, "1.75"},
        {5.85f, "5.85"},   {-1.5f, "-1.5"},   {0.004f, "0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QBFigureText::number(c.value), c.text) << c.value;
    }
}

TEST(QBFigureText, AChangeReadsFromThenTo) {
    EXPECT_EQ(QBFigureText::change(12.f, 16.f), "12 -> 16");
    EXPECT_EQ(QBFigureText::change(1.f, 0.85f), "1 -> 0.85");
    // A figure that stays is written once, also when only its hidden digits move.
    EXPECT_EQ(QBFigureText::change(40.f, 40.f), "40");
    // The written texts decide, not the values: 1.331 and 1.333 both read 1.33.
    EXPECT_EQ(QBFigureText::change(1.331f, 1.333f), "1.33");
}

}  // namespace
