/*
 * Checks the quad a sprite puts in the draw list and the ways of creating a sprite or changing its
 * picture. The parameterised test sets one combination of anchor, scale, rotation and flips,
 * visits the parent node and compares world corners and texture coordinates with worked-out
 * values. The other tests cover colour, blending, rectangles that leave the texture, frame swaps
 * and failed loads. Textures are made in memory, apart from one PNG written to a scratch folder,
 * and no backend is set.
 */
#include "engine/render/Sprite.h"

#include <gtest/gtest.h>

#include <ostream>

#include "engine/base/Log.h"
#include "engine/render/MediaTestSupport.h"
#include "engine/render/TextureCache.h"
#include "engine/render/TexturedQuad.h"
#include "support/NamedCase.h"

namespace {

// Rotation goes through sine and cosine, so corners are compared with a tolerance and not exactly.
constexpr float kTol = 1e-4f;

// Non-fatal checks, so one run reports both components; the label tells a corner from a texture
// coordinate.
void expectNear(eng::Vec2 actual, eng::Vec2 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
}

// Filled by aggregate initialisation with the base's name first, so the order of these fields must
// match the case list below.
struct SpriteCase : testing_support::NamedCase {
    eng::Vec2 anchor;
    float scaleX, scaleY, rotation;
    bool flipX, flipY;
    eng::Vec2 corners[4];  // world positions, bottom-left, bottom-right, top-right, top-left
    eng::UvRect uv;
};

// PrintToStringParamName builds test names from this output, so names must be unique and made of
// letters, digits and underscores.
std::ostream& operator<<(std::ostream& os, const SpriteCase& c) {
    return os << c.name;
}

class SpriteQuad : public ::testing::TestWithParam<SpriteCase> {
protected:
    void TearDown() override { eng::AutoreleasePool::instance().drain(); }
};

class SpriteTest : public ::testing::Test {
protected:
    // The pool goes first, so references it still holds are gone when the cache is emptied. The
    // cache is process-wide and would otherwise carry textures into later tests.
    void TearDown() override {
        eng::AutoreleasePool::instance().drain();
        eng::TextureCache::instance().removeAllTextures();
    }
};

// An 8 x 4 region at (4, 2) of a 16 x 8 texture, on a sprite at (100, 50) inside a parent
// that sits at (10, 20): the parent's transform must reach the quad.
TEST_P(SpriteQuad, Geometry) {
    const SpriteCase& c = GetParam();
    eng::RefPtr<eng::Node> parent = eng::Node::create();
    parent->setPosition(10, 20);
    eng::Sprite* sprite =
        eng::Sprite::createWithTexture(media_test::whiteTexture(16, 8), eng::Rect(4, 2, 8, 4));
    ASSERT_NE(sprite, nullptr);
    // The parent keeps the sprite alive from here on, which is why a raw pointer is enough.
    parent->addChild(sprite);
    // Relative to the parent: (10, 20) + (90, 30) puts the anchor at (100, 50) in the world.
    sprite->setPosition(90, 30);
    sprite->setAnchorPoint(c.anchor);
    sprite->setScaleX(c.scaleX);
    sprite->setScaleY(c.scaleY);
    sprite->setRotation(c.rotation);
    sprite->setFlippedX(c.flipX);
    sprite->setFlippedY(c.flipY);
    // The content size is that of the texture region; scale and rotation leave it alone.
    EXPECT_EQ(sprite->contentSize(), eng::Size(8, 4));

    eng::DrawList list;
    parent->visit(list, eng::Affine{}, eng::Color4B{});
    ASSERT_EQ(list.quadCount(), 1u);
    const auto& v = list.vertices();
    for (int i = 0; i < 4; ++i) {
        expectNear(v[static_cast<size_t>(i)].position, c.corners[i], "corner");
    }
    // Two opposite corners contain all four values u0, u1, v0 and v1. The bottom edge takes v1
    // because v grows downwards in the image.
    expectNear(v[0].uv, {c.uv.u0, c.uv.v1}, "uv bottom-left");
    expectNear(v[2].uv, {c.uv.u1, c.uv.v0}, "uv top-right");
}

// The region spans u 4/16 to 12/16 and v 2/8 to 6/8, hence 0.25 to 0.75 both ways. A centred
// anchor puts the corners at 100 ± 4 and 50 ± 2; scaling by 2 and 3 makes that 100 ± 8 and 50 ± 6.
// Turning clockwise maps an offset (x, y) to (y, -x), so the bottom-left (-4, -2) becomes (-2, 4),
// which is (98, 54). A flip leaves the corners in place and swaps the u or v pair instead.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteQuad,
    ::testing::Values(SpriteCase{"CentredByDefault",
                                 {0.5f, 0.5f},
                                 1,
                                 1,
                                 0,
                                 false,
                                 false,
                                 {{96, 48}, {104, 48}, {104, 52}, {96, 52}},
                                 {0.25f, 0.25f, 0.75f, 0.75f}},
                      SpriteCase{"AnchorBottomLeft",
                                 {0, 0},
                                 1,
                                 1,
                                 0,
                                 false,
                                 false,
                                 {{100, 50}, {108, 50}, {108, 54}, {100, 54}},
                                 {0.25f, 0.25f, 0.75f, 0.75f}},
                      SpriteCase{"ScaledAboutTheAnchor",
                                 {0.5f, 0.5f},
                                 2,
                                 3,
                                 0,
                                 false,
                                 false,
                                 {{92, 44}, {108, 44}, {108, 56}, {92, 56}},
                                 {0.25f, 0.25f, 0.75f, 0.75f}},
                      // 90 degrees clockwise: the bottom-left corner swings up to the top-left.
                      SpriteCase{"RotatedClockwise",
                                 {0.5f, 0.5f},
                                 1,
                                 1,
                                 90,
                                 false,
                                 false,
                                 {{98, 54}, {98, 46}, {102, 46}, {102, 54}},
                                 {0.25f, 0.25f, 0.75f, 0.75f}},
                      SpriteCase{"FlippedX",
                                 {0.5f, 0.5f},
                                 1,
                                 1,
                                 0,
                                 true,
                                 false,
                                 {{96, 48}, {104, 48}, {104, 52}, {96, 52}},
                                 {0.75f, 0.25f, 0.25f, 0.75f}},
                      SpriteCase{"FlippedY",
                                 {0.5f, 0.5f},
                                 1,
                                 1,
                                 0,
                                 false,
                                 true,
                                 {{96, 48}, {104, 48}, {104, 52}, {96, 52}},
                                 {0.25f, 0.75f, 0.75f, 0.25f}}),
    ::testing::PrintToStringParamName());

TEST_F(SpriteTest, QuadCarriesTintOpacityBlendAndTextureRectChanges) {
    eng::RefPtr<eng::Sprite> sprite =
        eng::Sprite::createWithTexture(media_test::whiteTexture(16, 8));
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), eng::Size(16, 8));
    sprite->setColor({10, 20, 30});
    sprite->setOpacity(128);
    sprite->setBlendAdditive(true);
    // A new rectangle also resizes the sprite, from 16 x 8 to 4 x 4.
    sprite->setTextureRect(eng::Rect(0, 4, 4, 4));
    EXPECT_EQ(sprite->contentSize(), eng::Size(4, 4));

    eng::DrawList list;
    sprite->visit(list, eng::Affine{}, eng::Color4B{});
    ASSERT_EQ(list.quadCount(), 1u);
    // The tint fills the colour channels and the opacity becomes the alpha.
    EXPECT_EQ(list.vertices()[0].color, (eng::Color4B{10, 20, 30, 128}));
    EXPECT_EQ(list.commands()[0].blend, eng::BlendMode::Additive);
    // Rows 4 to 8 of 8 give v 0.5 to 1, and columns 0 to 4 of 16 give u 0 to 0.25. Vertex 0 is
    // bottom-left, so it has the larger v.
    EXPECT_EQ(list.vertices()[0].uv, eng::Vec2(0, 1));
    EXPECT_EQ(list.vertices()[2].uv, eng::Vec2(0.25f, 0.5f));
    // No backend: the quad is still there, untextured.
    EXPECT_EQ(list.commands()[0].texture, 0u);
}

TEST_F(SpriteTest, RectBeyondTheTextureSamplesOnlyTheImage) {
    eng::RefPtr<eng::Sprite> sprite =
        eng::Sprite::createWithTexture(media_test::whiteTexture(16, 8), eng::Rect(12, 4, 8, 8));
    // The rectangle runs to x 20 and y 12 on a 16 x 8 texture. The sprite keeps the full 8 x 8
    // size, while the texture coordinates stop at 1: u covers 12/16 to 1 and v 4/8 to 1.
    EXPECT_EQ(sprite->contentSize(), eng::Size(8, 8));
    eng::DrawList list;
    sprite->visit(list, eng::Affine{}, eng::Color4B{});
    ASSERT_EQ(list.quadCount(), 1u);
    EXPECT_EQ(list.vertices()[0].uv, eng::Vec2(0.75f, 1));
    EXPECT_EQ(list.vertices()[2].uv, eng::Vec2(1, 0.5f));
}

TEST_F(SpriteTest, FramesSwapTextureAndRect) {
    eng::Texture* a = media_test::whiteTexture(8, 8);
    eng::Texture* b = media_test::whiteTexture(32, 16);
    // The frame has a different texture and a different size from the sprite's first picture, so
    // the checks below show that both are replaced.
    eng::RefPtr<eng::SpriteFrame> frame = eng::SpriteFrame::create(b, eng::Rect(16, 0, 16, 16));
    eng::RefPtr<eng::Sprite> sprite = eng::Sprite::createWithTexture(a);
    EXPECT_FALSE(sprite->isFrameDisplayed(frame.get()));
    sprite->setSpriteFrame(frame.get());
    EXPECT_TRUE(sprite->isFrameDisplayed(frame.get()));
    EXPECT_EQ(sprite->texture(), b);
    EXPECT_EQ(sprite->contentSize(), eng::Size(16, 16));

    eng::RefPtr<eng::Sprite> fromFrame = eng::Sprite::createWithSpriteFrame(frame.get());
    ASSERT_NE(fromFrame, nullptr);
    EXPECT_TRUE(fromFrame->isFrameDisplayed(frame.get()));
}

TEST_F(SpriteTest, MissingImageGivesNoSprite) {
    // An empty folder as the sole search path makes the first lookups fail for certain.
    media_test::ScratchDir dir;
    eng::ScopedLogCapture log;
    EXPECT_EQ(eng::Sprite::create("absent/ship.png"), nullptr);
    EXPECT_EQ(eng::Sprite::create("absent/ship.png", eng::Rect(0, 0, 4, 4)), nullptr);
    EXPECT_EQ(eng::Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(eng::SpriteFrame::create("absent/ship.png"), nullptr);
    // Three of the calls above ask for this file, yet it is reported once.
    EXPECT_EQ(log.count("absent/ship.png"), 1u);

    // The same folder then serves a real file, so the nulls above come from the missing image and
    // not from the setup. The sprite takes its size from the PNG.
    dir.writePng("present.png", 5, 3);
    eng::Sprite* sprite = eng::Sprite::create("present.png");
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->contentSize(), eng::Size(5, 3));
}

}  // namespace
