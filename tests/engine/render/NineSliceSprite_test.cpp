/*
 * Checks how a bordered frame is cut into pieces and laid out at different sizes. A sprite takes
 * an atlas rectangle and cap insets, which give the centre relative to that rectangle; pieces()
 * then pairs a destination with a source rectangle for each part, and visit() turns the pieces
 * into quads. The tests cover growing, shrinking below the border size, empty sizes, default
 * insets and a missing image.
 */
#include "engine/render/NineSliceSprite.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/MediaTestSupport.h"

namespace {

using Piece = eng::NineSliceSprite::Piece;

// Keeps the order of the pieces, so the comparisons below also fix the order they are emitted in.
std::vector<eng::Rect> dests(const std::vector<Piece>& pieces) {
    std::vector<eng::Rect> out;
    for (const auto& p : pieces) {
        out.push_back(p.dest);
    }
    return out;
}

std::vector<eng::Rect> sources(const std::vector<Piece>& pieces) {
    std::vector<eng::Rect> out;
    for (const auto& p : pieces) {
        out.push_back(p.source);
    }
    return out;
}

class NineSlice : public ::testing::Test {
protected:
    // Fixture members outlive TearDown, so the reference is dropped by hand before the pool is
    // drained.
    void TearDown() override {
        frame.reset();
        eng::AutoreleasePool::instance().drain();
    }
    // A 6 x 6 frame at (10, 20) of its atlas with a 2-pixel border and a 2 x 2 centre.
    eng::RefPtr<eng::NineSliceSprite> frame = eng::NineSliceSprite::createWithTexture(
        media_test::whiteTexture(32, 32), eng::Rect(10, 20, 6, 6), eng::Rect(2, 2, 2, 2));
};

TEST_F(NineSlice, StretchesEdgesAndCentreToALargeSize) {
    // The frame is made by a member initialiser, where a fatal assertion cannot be used, so each
    // test checks it first.
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->contentSize(), eng::Size(6, 6));
    // The 2-pixel caps keep their size and the centre takes the rest: 20 - 4 = 16 across and 10 -
    // 4 = 6 up.
    frame->setPreferredSize({20, 10});
    EXPECT_EQ(frame->contentSize(), eng::Size(20, 10));
    const auto pieces = frame->pieces();
    // Bottom row first: the source's bottom band (y 24..26 in the atlas).
    EXPECT_EQ(dests(pieces), (std::vector<eng::Rect>{{0, 0, 2, 2},
                                                     {2, 0, 16, 2},
                                                     {18, 0, 2, 2},  //
                                                     {0, 2, 2, 6},
                                                     {2, 2, 16, 6},
                                                     {18, 2, 2, 6},  //
                                                     {0, 8, 2, 2},
                                                     {2, 8, 16, 2},
                                                     {18, 8, 2, 2}}));
    // Destinations count y upwards while atlas rectangles count it downwards, so the row at
    // destination y 0 samples the highest atlas y: 20 + 2 + 2 = 24.
    EXPECT_EQ(sources(pieces), (std::vector<eng::Rect>{{10, 24, 2, 2},
                                                       {12, 24, 2, 2},
                                                       {14, 24, 2, 2},  //
                                                       {10, 22, 2, 2},
                                                       {12, 22, 2, 2},
                                                       {14, 22, 2, 2},  //
                                                       {10, 20, 2, 2},
                                                       {12, 20, 2, 2},
                                                       {14, 20, 2, 2}}));

    eng::DrawList list;
    // With the anchor at the corner and an identity parent transform, vertex positions equal the
    // pieces' destinations.
    frame->setAnchorPoint({0, 0});
    frame->setColor({1, 2, 3});
    frame->visit(list, eng::Affine{}, eng::Color4B{});
    ASSERT_EQ(list.quadCount(), 9u);
    // The centre piece: (2, 2)..(18, 8), sampling atlas pixels 12..14 x 22..24.
    const eng::Vertex* centre = &list.vertices()[4 * 4];
    // With four vertices a piece, the fifth piece starts at vertex 16. Vertices 0 and 2 are its
    // bottom-left and top-right corners, so v is larger at vertex 0 (24/32) than at vertex 2
    // (22/32).
    EXPECT_EQ(centre[0].position, eng::Vec2(2, 2));
    EXPECT_EQ(centre[2].position, eng::Vec2(18, 8));
    EXPECT_EQ(centre[0].uv, eng::Vec2(12.f / 32, 24.f / 32));
    EXPECT_EQ(centre[2].uv, eng::Vec2(14.f / 32, 22.f / 32));
    EXPECT_EQ(centre[0].color, (eng::Color4B{1, 2, 3, 255}));
}

TEST_F(NineSlice, ShrinksCapsProportionallyBelowTheirSize) {
    ASSERT_NE(frame, nullptr);
    // The caps need 4 x 4. A width of 2 scales them by 0.5, to 1 each, and a height of 3 by 0.75,
    // to 1.5 each; nothing remains for the edges and the centre, which are left out instead of
    // being emitted with zero size.
    frame->setPreferredSize({2, 3});
    const auto pieces = frame->pieces();
    // Only the corners are left, each scaled so that both fit exactly.
    EXPECT_EQ(dests(pieces), (std::vector<eng::Rect>{{0, 0, 1, 1.5f},
                                                     {1, 0, 1, 1.5f},  //
                                                     {0, 1.5f, 1, 1.5f},
                                                     {1, 1.5f, 1, 1.5f}}));
    for (const auto& p : pieces) {
        EXPECT_GT(p.dest.size.width, 0.f);
        EXPECT_GT(p.dest.size.height, 0.f);
    }

    // A zero or negative extent gives no pieces, even when the other extent is positive.
    frame->setPreferredSize({0, 0});
    EXPECT_TRUE(frame->pieces().empty());
    frame->setPreferredSize({-5, 4});
    EXPECT_TRUE(frame->pieces().empty());
}

TEST(NineSliceInsets, BorderOnlyFrameAtItsOwnSizeAndDefaultInsets) {
    // A 1-pixel border around a 38 x 38 centre, drawn at its own size: nothing stretches.
    eng::RefPtr<eng::NineSliceSprite> cell = eng::NineSliceSprite::createWithTexture(
        media_test::whiteTexture(80, 120), eng::Rect(40, 80, 40, 40), eng::Rect(1, 1, 38, 38));
    ASSERT_NE(cell, nullptr);
    for (const auto& p : cell->pieces()) {
        // Insets of 1 and a centre of 38 add up to the 40-pixel frame, so every destination has
        // the size of its source.
        EXPECT_EQ(p.dest.size, p.source.size);
    }
    EXPECT_EQ(cell->pieces().size(), 9u);

    // Empty insets: the middle third each way stretches.
    eng::RefPtr<eng::NineSliceSprite> thirds = eng::NineSliceSprite::createWithTexture(
        media_test::whiteTexture(9, 9), eng::Rect(0, 0, 9, 9), eng::Rect());
    EXPECT_EQ(thirds->capInsets(), eng::Rect(3, 3, 3, 3));

    // The scratch folder is empty and is the sole search path, so the image cannot be found.
    media_test::ScratchDir dir;
    eng::ScopedLogCapture log;
    EXPECT_EQ(eng::NineSliceSprite::create("no/panel.png", eng::Rect(0, 0, 4, 4), eng::Rect()),
              nullptr);
    // This test has no fixture to drain the pool. The two sprites above still hold their own
    // references, which go at the end of the scope.
    eng::AutoreleasePool::instance().drain();
}

}  // namespace
