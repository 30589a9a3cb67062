#include "engine/text/BitmapFontData.h"

#include <gtest/gtest.h>

namespace {

// A descriptor in the layout font tools write, with CRLF endings, a quoted name holding a
// space and records the engine does not use.
const char* const kDescriptor =
    "info face=\"Tiny Font\" size=8 bold=0 italic=0 charset=\"\" unicode=1 padding=0,0,0,0\r\n"
    "common lineHeight=10 base=8 scaleW=64 scaleH=32 pages=2 packed=0\r\n"
    "page id=0 file=\"tiny page.png\"\r\n"
    "page id=1 file=\"tiny_1.png\"\r\n"
    "chars count=3\r\n"
    "char id=65   x=8 y=16   width=6 height=7 xoffset=1 yoffset=-2 xadvance=8 page=0 chnl=15\r\n"
    "char id=66 x=0 y=0 width=5 height=7 xoffset=0 yoffset=1 xadvance=6 page=1 chnl=15\r\n"
    "char id=67 x=0 y=0 width=5 height=7 xoffset=0 yoffset=1 xadvance=6 page=4 chnl=15\r\n"
    "kernings count=1\r\n"
    "kerning first=65 second=66 amount=-1\r\n"
    "someday newrecord a=1\r\n";

TEST(BitmapFontData, ReadsMetricsPagesGlyphsAndKerning) {
    const auto font = eng::BitmapFontData::parse(kDescriptor);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->lineHeight(), 10.f);
    EXPECT_EQ(font->base(), 8.f);
    EXPECT_EQ(font->pageFiles(), (std::vector<std::string>{"tiny page.png", "tiny_1.png"}));

    const eng::Glyph* a = font->glyph('A');
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->rect, eng::Rect(8, 16, 6, 7));
    EXPECT_EQ(a->xOffset, 1.f);
    EXPECT_EQ(a->yOffset, -2.f);
    EXPECT_EQ(a->xAdvance, 8.f);
    EXPECT_EQ(a->page, 0);
    ASSERT_NE(font->glyph('B'), nullptr);
    EXPECT_EQ(font->glyph('B')->page, 1);
    // A glyph on a page that does not exist is dropped, not drawn from another image.
    EXPECT_EQ(font->glyph('C'), nullptr);
    EXPECT_EQ(font->glyph('Z'), nullptr);

    EXPECT_EQ(font->kerning('A', 'B'), -1.f);
    EXPECT_EQ(font->kerning('B', 'A'), 0.f);
}

TEST(BitmapFontData, RejectsDescriptorsThatCannotDrawText) {
    const char* const cases[] = {
        "",
        "this is not a font\n",
        // no common line
        "page id=0 file=\"a.png\"\nchar id=65 width=1 height=1 xadvance=1\n",
        // no line height
        "common base=8\npage id=0 file=\"a.png\"\n",
        "common lineHeight=abc base=8\npage id=0 file=\"a.png\"\n",
        // no page, or a hole in the page ids
        "common lineHeight=10 base=8\nchar id=65 width=1 height=1 xadvance=1\n",
        "common lineHeight=10 base=8\npage id=1 file=\"b.png\"\n",
        "common lineHeight=10 base=8\npage id=0 file=\"\"\n",
    };
    for (const char* text : cases) {
        EXPECT_FALSE(eng::BitmapFontData::parse(text)) << text;
    }
}

TEST(BitmapFontData, ToleratesTruncatedAndOddLines) {
    // A descriptor cut off mid-record and fields without values still parse what is there.
    const auto font = eng::BitmapFontData::parse(
        "common lineHeight=9\npage id=0 file=\"p.png\"\nchar id=66 x= width=-4 xadvance=5 "
        "stray\nchar id=65 x=1 y=2 wid");
    ASSERT_TRUE(font);
    ASSERT_NE(font->glyph('B'), nullptr);
    EXPECT_EQ(font->glyph('B')->rect, eng::Rect(0, 0, 0, 0));  // negatives clamp to empty
    EXPECT_EQ(font->glyph('B')->xAdvance, 5.f);
    ASSERT_NE(font->glyph('A'), nullptr);
    EXPECT_EQ(font->glyph('A')->rect.origin, eng::Vec2(1, 2));
}

}  // namespace
