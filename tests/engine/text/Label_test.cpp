#include "engine/text/Label.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/MediaTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/text/FontCache.h"

namespace {

// Glyph 'A' is a 3 x 5 cell at (4, 0) of a 16 x 8 page, drawn one point right of the pen and
// one point below the line top; 'B' is the next cell. Lines are 7 high, advance 4.
const char* const kFnt =
    "info face=\"Test\" size=7\n"
    "common lineHeight=7 base=6 scaleW=16 scaleH=8 pages=1\n"
    "page id=0 file=\"test_page.png\"\n"
    "chars count=3\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=4 page=0\n"
    "char id=65 x=4 y=0 width=3 height=5 xoffset=1 yoffset=1 xadvance=4 page=0\n"
    "char id=66 x=8 y=0 width=3 height=5 xoffset=1 yoffset=1 xadvance=4 page=0\n";

class LabelTest : public ::testing::Test {
protected:
    void SetUp() override { dir.writePng("fonts/test_page.png", 16, 8); }
    void TearDown() override {
        eng::FontCache::instance().clear();
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeAllTextures();
    }
    media_test::ScratchDir dir;
};

TEST_F(LabelTest, LoadsTheFontOnceAndDrawsTintedGlyphs) {
    dir.writeText("fonts/test.fnt", kFnt);
    eng::RefPtr<eng::Label> label = eng::Label::create("AB\nA", "fonts/test.fnt");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->font(), eng::FontCache::instance().font("fonts/test.fnt"));
    EXPECT_EQ(label->anchorPoint(), eng::Vec2(0.5f, 0.5f));
    EXPECT_EQ(label->contentSize(), eng::Size(8, 14));
    EXPECT_EQ(label->string(), "AB\nA");

    label->setPosition(50, 50);
    label->setColor({255, 0, 0});
    eng::DrawList list;
    label->visit(list, eng::Affine{}, eng::Color4B{});
    ASSERT_EQ(list.quadCount(), 3u);
    // The first 'A': block top is 14, the glyph starts 1 below it and 1 right of the pen; the
    // block's bottom-left sits at (50 - 4, 50 - 7).
    const eng::Vertex* a = &list.vertices()[0];
    EXPECT_EQ(a[0].position, eng::Vec2(46 + 1, 43 + 14 - 1 - 5));
    EXPECT_EQ(a[2].position, eng::Vec2(46 + 4, 43 + 13));
    EXPECT_EQ(a[0].uv, eng::Vec2(4.f / 16, 5.f / 8));
    EXPECT_EQ(a[2].uv, eng::Vec2(7.f / 16, 0));
    EXPECT_EQ(a[0].color, (eng::Color4B{255, 0, 0, 255}));
    EXPECT_EQ(list.commands().size(), 1u);  // one page, one batch
}

TEST_F(LabelTest, ChangesRelayoutTheBlock) {
    dir.writeText("fonts/test.fnt", kFnt);
    eng::RefPtr<eng::Label> label =
        eng::Label::create("A", "fonts/test.fnt", 0, eng::TextAlignment::Center);
    ASSERT_NE(label, nullptr);
    label->setString("AB AB");
    EXPECT_EQ(label->contentSize(), eng::Size(20, 7));
    label->setWidth(10);
    EXPECT_EQ(label->contentSize(), eng::Size(10, 14));
    label->setAlignment(eng::TextAlignment::Right);
    EXPECT_EQ(label->layout().glyphs.front().dest.origin.x, 2 + 1);
    label->setWidth(0);
    EXPECT_EQ(label->contentSize(), eng::Size(20, 7));
    label->setString("");
    EXPECT_EQ(label->contentSize(), eng::Size(0, 0));
}

TEST_F(LabelTest, MissingOrBrokenFontGivesNoLabelAndNamesTheFile) {
    dir.writeText("fonts/garbled.fnt", "nothing useful here\n");
    dir.writeText("fonts/no_page.fnt",
                  "common lineHeight=7 base=6\npage id=0 file=\"absent.png\"\n");
    eng::ScopedLogCapture log;
    EXPECT_EQ(eng::Label::create("x", "fonts/missing.fnt"), nullptr);
    EXPECT_EQ(eng::Label::create("x", "fonts/missing.fnt"), nullptr);
    EXPECT_EQ(eng::Label::create("x", "fonts/garbled.fnt"), nullptr);
    EXPECT_EQ(eng::Label::create("x", "fonts/no_page.fnt"), nullptr);
    EXPECT_EQ(log.count("fonts/missing.fnt"), 1u);
    EXPECT_EQ(log.count("fonts/garbled.fnt"), 1u);
    EXPECT_EQ(log.count("fonts/absent.png"), 1u);

    // A font that appears later still loads: failures are not cached.
    dir.writeText("fonts/missing.fnt", kFnt);
    EXPECT_NE(eng::Label::create("x", "fonts/missing.fnt"), nullptr);
}

}  // namespace
