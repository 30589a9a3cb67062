/*
 * Checks where text layout puts glyphs, using one small monospaced font so that the expected
 * numbers can be worked out by hand. A table row supplies text, width and alignment; the layout
 * result is compared by block size and by glyph origins in order. The origin is the block's
 * bottom-left with y up, so the last line sits at y 0 and the lines above it step up by 10. A
 * width of 0 means no wrapping. The closing test covers line widths and source rectangles.
 */
#include "engine/text/TextLayout.h"
#include "support/NamedCase.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

using eng::TextAlignment;

// A monospaced font: letters 7 x 10 on an 8-point advance, a blank 8-point space, lines 10
// high, and one kerning pair (C then D pulls in by 2).
const eng::BitmapFontData& monoFont() {
    // Parsed on the first call and kept for the whole run, so the returned reference stays valid
    // for every test.
    static const auto font = eng::BitmapFontData::parse(
        "common lineHeight=10 base=8\n"
        "page id=0 file=\"mono.png\"\n"
        "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=8 page=0\n"
        "char id=65 x=0 y=0 width=7 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n"
        "char id=66 x=8 y=0 width=7 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n"
        "char id=67 x=16 y=0 width=7 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n"
        "char id=68 x=24 y=0 width=7 height=10 xoffset=0 yoffset=0 xadvance=8 page=0\n"
        "kerning first=67 second=68 amount=-2\n");
    return *font;
}

// size is the expected size of the whole block: the wrap width when one is given, otherwise the
// width of the widest line.
struct LayoutCase : testing_support::NamedCase {
    const char* text;
    float width;
    TextAlignment alignment;
    eng::Size size;
    std::vector<eng::Vec2> glyphOrigins;  // bottom-left of each drawn glyph, in order
};

// PrintToStringParamName builds the test name from this output, so it prints just the name, which
// must be unique in the table and a valid test name.
std::ostream& operator<<(std::ostream& os, const LayoutCase& c) {
    return os << c.name;
}

class TextLayoutCases : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(TextLayoutCases, PlacesGlyphs) {
    const LayoutCase& c = GetParam();
    const eng::TextBlock block = eng::TextLayout::layout(monoFont(), c.text, c.width, c.alignment);
    EXPECT_EQ(block.size, c.size);
    std::vector<eng::Vec2> origins;
    for (const auto& g : block.glyphs) {
        origins.push_back(g.dest.origin);
        // Blank spaces yield no glyph in the block, so whatever is listed has the size of a
        // letter.
        EXPECT_EQ(g.dest.size, eng::Size(7, 10));
    }
    EXPECT_EQ(origins, c.glyphOrigins);
}

// BreaksCentredLineByLine: A is 8 wide in a block of 24, so it starts at (24 - 8) / 2 = 8.
// WrapsAtWidthIgnoringTrailingSpace: "AB AB" is exactly 40 and still fits, as the space after it
// is not counted. CutsAWordWiderThanTheWidth: a third letter would reach 24, beyond 20.
// CentresOnWholePoints: (13 - 8) / 2 = 2.5 becomes 2. AppliesKerning: D moves from 8 to 6, so A
// lands at 14 and the width is 22.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextLayoutCases,
    ::testing::Values(
        LayoutCase{"OneLine", "AB", 0, TextAlignment::Left, {16, 10}, {{0, 0}, {8, 0}}},
        LayoutCase{"BreaksCentredLineByLine",
                   "A\nABC",
                   0,
                   TextAlignment::Center,
                   {24, 20},
                   {{8, 10}, {0, 0}, {8, 0}, {16, 0}}},
        LayoutCase{"BreaksRightAligned",
                   "A\nABC",
                   0,
                   TextAlignment::Right,
                   {24, 20},
                   {{16, 10}, {0, 0}, {8, 0}, {16, 0}}},
        LayoutCase{"WrapsAtWidthIgnoringTrailingSpace",
                   "AB AB AB",
                   40,
                   TextAlignment::Left,
                   {40, 20},
                   {{0, 10}, {8, 10}, {24, 10}, {32, 10}, {0, 0}, {8, 0}}},
        LayoutCase{"WrappedLinesCentredInTheWidth",
                   "AB AB AB",
                   40,
                   TextAlignment::Center,
                   {40, 20},
                   {{0, 10}, {8, 10}, {24, 10}, {32, 10}, {12, 0}, {20, 0}}},
        LayoutCase{"CutsAWordWiderThanTheWidth",
                   "ABAB",
                   20,
                   TextAlignment::Left,
                   {20, 20},
                   {{0, 10}, {8, 10}, {0, 0}, {8, 0}}},
        LayoutCase{
            "DropsSpacesAtAWrap", "A   B", 8, TextAlignment::Left, {8, 20}, {{0, 10}, {0, 0}}},
        LayoutCase{"BreakThenWrap",
                   "AB\nA B A",
                   24,
                   TextAlignment::Center,
                   {24, 30},
                   {{4, 20}, {12, 20}, {0, 10}, {16, 10}, {8, 0}}},
        LayoutCase{"CentresOnWholePoints", "A", 13, TextAlignment::Center, {13, 10}, {{2, 0}}},
        LayoutCase{"TrailingSpacesDoNotShiftRightAlignment",
                   "AB  \nA",
                   0,
                   TextAlignment::Right,
                   {16, 20},
                   {{0, 10}, {8, 10}, {8, 0}}},
        LayoutCase{
            "AppliesKerning", "CDA", 0, TextAlignment::Left, {22, 10}, {{0, 0}, {6, 0}, {14, 0}}},
        LayoutCase{"SkipsCharactersTheFontLacks",
                   "A?\xC3\xA9\xFF"
                   "B",
                   0,
                   TextAlignment::Left,
                   {16, 10},
                   {{0, 0}, {8, 0}}},
        LayoutCase{"EmptyLinesStillTakeHeight", "\n\nA", 0, TextAlignment::Left, {8, 30}, {{0, 0}}},
        LayoutCase{"EmptyText", "", 0, TextAlignment::Center, {0, 0}, {}}),
    ::testing::PrintToStringParamName());

TEST(TextLayout, ReportsLineWidthsAndSourceRects) {
    const eng::TextBlock block =
        eng::TextLayout::layout(monoFont(), "CD\nB", 0, TextAlignment::Left);
    // Kerning counts towards the width: C and D take 8 + 8 - 2 = 14.
    EXPECT_EQ(block.lineWidths, (std::vector<float>{14, 8}));
    ASSERT_EQ(block.glyphs.size(), 3u);
    EXPECT_EQ(block.glyphs[1].source, eng::Rect(24, 0, 7, 10));
    // The line break leaves no glyph behind, so index 2 is already the B of the second line.
    EXPECT_EQ(block.glyphs[2].source, eng::Rect(8, 0, 7, 10));
}

}  // namespace
