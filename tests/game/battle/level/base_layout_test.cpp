// The battlefield geometry at the screen sizes we ship for, with art of known sizes.

#include <gtest/gtest.h>

#include <ostream>

#include "game/battle/QBBaseLayout.h"

namespace {

// The committed base art: building 128 x 120, strip 470 x 16 (drawn up to column 413), gap
// 17 x 16, bottom row 64 x 4 then 32 x 4 tiles: the strip counts as 400 points wide and
// everything fits when 140 x scale <= height.
const QBBaseArt kArt{{128, 120}, {470, 16}, {17, 16}, {64, 4}, {32, 4}};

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
    EXPECT_EQ(l.strip[1].textureRect, eng::Rect(120, 0, 37, 16));
    EXPECT_EQ(l.strip[9].textureRect, eng::Rect(336, 0, 37, 16));
    EXPECT_EQ(l.strip[11].textureRect, eng::Rect(388, 0, 25, 16));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, BaseLayoutTable,
    ::testing::Values(
        //        w     h   ls  row  strip  bldg  left gap  speed  first btw  lane  tiles
        // Scale 2 at 800 wide leaves no room for gaps: the mounts abut.
        LayoutCase{800, 480, 2, true, 40, 280, 120, 0, 660, 278, 75, 200, 22},
        LayoutCase{960, 540, 2, true, 40, 280, 120, 32, 820, 278, 107, 200, 27},
        LayoutCase{1280, 720, 3, true, 60, 420, 120, 16, 1070, 417, 129, 300, 35},
        LayoutCase{1920, 1080, 4, true, 80, 560, 120, 64, 1640, 556, 215, 400, 53},
        LayoutCase{2340, 1080, 5, true, 100, 700, 120, 68, 1990, 695, 257, 500, 64},
        // Gaps capped at the filler's width times the scale.
        LayoutCase{1024, 768, 2, true, 40, 280, 120, 34, 830, 278, 109, 200, 29},
        // Too short for the bottom row: the strip sits on the bottom edge and, the strip
        // filling most of the width, the left piece is the short one. The building keeps its
        // top at the screen's top edge because its bottom is already below the strip's top.
        LayoutCase{1280, 400, 3, false, 48, 400, 63, 16, 899, 246, 129, 288, 0},
        // Too short again, but here the building would float above the strip: it is lowered.
        LayoutCase{800, 276, 2, false, 32, 272, 63, 0, 546, 164, 75, 192, 0},
        // Too short, with the strip well inside the width: the full left piece stays.
        LayoutCase{1024, 270, 2, false, 32, 270, 120, 34, 830, 278, 109, 192, 0},
        // Narrower than the strip: scale 1 rather than 0, and no negative gaps.
        LayoutCase{320, 480, 1, true, 20, 140, 120, 0, 330, 139, 37, 100, 9}));

TEST(BaseLayout, HealthBarSpansTheLeftOfTheTopEdge) {
    struct Bar {
        float w, h, left, top, width, height;
    };
    const Bar bars[] = {
        {800, 480, 5, 474, 360, 480.f / 27},  // 15 points further left at exactly 800 wide
        {1280, 720, 32, 711, 576, 720.f / 27},
        {1920, 1080, 48, 1068, 864, 40},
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
