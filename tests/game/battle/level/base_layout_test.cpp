// The battlefield geometry at the screen sizes we ship for, with art of known sizes.

#include <gtest/gtest.h>

#include <ostream>

#include "battle/QBBaseLayout.h"

namespace {

// Building 128 x 120, strip 413 x 24, gap 17 x 24, bottom row 64 x 8 then 32 x 8 tiles:
// the strip counts as 343 points wide and everything fits when 152 x scale <= height.
const QBBaseArt kArt{{128, 120}, {413, 24}, {17, 24}, {64, 8}, {32, 8}};

struct LayoutCase {
    float w, h;
    int levelScale;
    bool bottomRow;
    float stripTop, buildingTop, leftPiece, gapWidth, speedUnit, first, between, laneBottom;
    int rowTiles;
};

// Named by its screen size in test names and failure messages.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.w << "x" << c.h;
}

class BaseLayoutTable : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BaseLayoutTable, MatchesTheScreen) {
    const LayoutCase& c = GetParam();
    const QBBaseLayout l = computeBaseLayout({c.w, c.h}, kArt);
    EXPECT_EQ(l.levelScale, c.levelScale);
    EXPECT_EQ(l.bottomRow, c.bottomRow);
    EXPECT_FLOAT_EQ(l.stripTop, c.stripTop);
    EXPECT_FLOAT_EQ(l.buildingTop, c.buildingTop);
    EXPECT_FLOAT_EQ(l.leftPieceWidth, c.leftPiece);
    EXPECT_FLOAT_EQ(l.gapWidth, c.gapWidth);
    EXPECT_FLOAT_EQ(l.speedUnit, c.speedUnit);
    EXPECT_FLOAT_EQ(l.firstTurretOffset, c.first);
    EXPECT_FLOAT_EQ(l.betweenTurretOffset, c.between);
    EXPECT_FLOAT_EQ(l.laneBottom, c.laneBottom);
    EXPECT_FLOAT_EQ(l.laneTop, 0.9f * c.h);
    EXPECT_EQ(l.rowTiles, c.rowTiles);
    EXPECT_FLOAT_EQ(l.bodyHalfWidth, 64.f * c.levelScale);

    // The strip: left piece, five (mount, gap) pairs and the end piece, abutting, ending at
    // the speed unit; gaps exactly gapWidth wide, everything else at the level scale.
    ASSERT_EQ(l.strip.size(), 12u);
    float x = 0.f;
    for (size_t i = 0; i < l.strip.size(); ++i) {
        const QBStripPiece& p = l.strip[i];
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(p.x, x);
        EXPECT_FLOAT_EQ(p.scaleY, static_cast<float>(c.levelScale));
        const bool gap = i % 2 == 0 && i != 0 && i != 11;
        EXPECT_EQ(p.gap, gap);
        if (gap) {
            EXPECT_FLOAT_EQ(p.width(), c.gapWidth);
        } else {
            EXPECT_FLOAT_EQ(p.scaleX, static_cast<float>(c.levelScale));
        }
        x += p.width();
    }
    EXPECT_FLOAT_EQ(x, c.speedUnit);
    EXPECT_EQ(l.strip[1].textureRect, eng::Rect(120, 0, 37, 24));
    EXPECT_EQ(l.strip[9].textureRect, eng::Rect(336, 0, 37, 24));
    EXPECT_EQ(l.strip[11].textureRect, eng::Rect(388, 0, 25, 24));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BaseLayoutTable,
    ::testing::Values(
        //        w     h   ls  row  strip  bldg  left gap  speed  first btw  lane  tiles
        LayoutCase{800, 480, 2, true, 64, 304, 120, 22, 770, 278, 97, 224, 22},
        LayoutCase{960, 540, 2, true, 64, 304, 120, 34, 830, 278, 109, 224, 27},
        LayoutCase{1280, 720, 3, true, 96, 456, 120, 50, 1240, 417, 163, 336, 35},
        LayoutCase{1920, 1080, 5, true, 160, 760, 120, 41, 1855, 695, 230, 560, 51},
        LayoutCase{2340, 1080, 6, true, 192, 912, 120, 56, 2260, 834, 283, 672, 62},
        LayoutCase{1024, 768, 2, true, 64, 304, 120, 34, 830, 278, 109, 224, 29},
        // Too short for the bottom row: the strip sits on the bottom edge and, the strip
        // filling most of the width, the left piece is the short one. The building keeps its
        // top at the screen's top edge because its bottom is already below the strip's top.
        LayoutCase{1280, 400, 3, false, 72, 400, 63, 50, 1069, 246, 163, 312, 0},
        // Too short again, but here the building would float above the strip: it is lowered.
        LayoutCase{800, 300, 2, false, 48, 288, 63, 22, 656, 164, 97, 208, 0},
        // Too short, with the strip well inside the width: the full left piece stays.
        LayoutCase{960, 300, 2, false, 48, 288, 120, 34, 830, 278, 109, 208, 0},
        // Narrower than the strip: scale 1 rather than 0, and no negative gaps.
        LayoutCase{320, 480, 1, true, 32, 152, 120, 0, 330, 139, 37, 112, 9}));

TEST(BaseLayout, HealthBarSpansTheLeftOfTheTopEdge) {
    struct Bar {
        float w, h, left, top, width, height;
    };
    const Bar bars[] = {
        {800, 480, 5, 474, 360, 480.f / 27},  // 15 points further left at exactly 800 wide
        {1280, 720, 32, 711, 576, 720.f / 27},
        {1920, 1080, 48, 1065, 864, 40},
        {1024, 768, 25.6f, 762, 460.8f, 768.f / 27},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(b.w);
        const QBBaseLayout l = computeBaseLayout({b.w, b.h}, kArt);
        EXPECT_FLOAT_EQ(l.healthBarTopLeft.x, b.left);
        EXPECT_FLOAT_EQ(l.healthBarTopLeft.y, b.top);
        EXPECT_FLOAT_EQ(l.healthBarSize.width * l.levelScale, b.width);
        EXPECT_NEAR(l.healthBarSize.height * l.levelScale, b.height, 1e-3);
    }
}

}  // namespace
