// Floats to and from text, with the shapes the game's tables and scripts use.
#include "engine/base/FloatText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using eng::FloatText;

// Checks both directions of one conversion: a table of texts that must parse or be refused as a
// whole, and a table of floats with the text they must print as. The second test then closes the
// loop by parsing printed text back and comparing it exactly.
TEST(FloatText, ReadsWholeDecimalsOnly) {
    const struct {
        const char* text;
        bool exponent;
        std::optional<double> value;
    } cases[] = {
        {"1.5", false, 1.5},         {"-0.25", false, -0.25},      {"3", false, 3.0},
        {".5", false, 0.5},          {"2.", false, 2.0},           {"1e3", true, 1000.0},
        {"2.5E-1", true, 0.25},      {"1e3", false, std::nullopt},  // fixed: the e is left over
        {"+1", false, std::nullopt}, {"", false, std::nullopt},    {"-", false, std::nullopt},
        {".", false, std::nullopt},  {" 1", false, std::nullopt},  {"1 ", false, std::nullopt},
        {"1x", true, std::nullopt},  {"1e", true, std::nullopt},   {"e5", true, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" exponent " + (c.exponent ? "on" : "off"));
        // Compares optionals, so a refused text has to give nullopt: "1e3" is 1000 with the
        // exponent on and nothing with it off.
        EXPECT_EQ(FloatText::parseDouble(c.text, c.exponent), c.value);
        const auto f = FloatText::parseFloat(c.text, c.exponent);
        // Must stop the test on a mismatch, because the comparison below dereferences the expected
        // value.
        ASSERT_EQ(f.has_value(), c.value.has_value());
        if (f) {
            EXPECT_FLOAT_EQ(*f, static_cast<float>(*c.value));
        }
    }
}

TEST(FloatText, TheShortestTextReadsBackAsTheSameFloat) {
    const struct {
        float value;
        const char* text;
    } cases[] = {{0.f, "0"},    {1.5f, "1.5"},       {-2.f, "-2"},
                 {0.1f, "0.1"}, {640.25f, "640.25"}, {1.f / 3.f, "0.33333334"}};
    for (const auto& c : cases) {
        EXPECT_EQ(FloatText::shortest(c.value), c.text);
    }
    // Covers both ends of the range, from the smallest normal float to just under the largest.
    // Exponents are allowed on the way back, since such values may print with one.
    for (const float v : {0.1f, 123.456f, 1e-7f, 3.4e38f, std::numeric_limits<float>::min()}) {
        EXPECT_EQ(FloatText::parseFloat(FloatText::shortest(v), true), v) << v;
    }
}
