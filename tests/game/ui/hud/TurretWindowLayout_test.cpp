// The spotlight's covers around a turret, wherever the turret's box falls on the screen.

#include <gtest/gtest.h>

#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

// The covers above and below span the whole screen width, while those at the sides are only as
// high as the hole, so none lies over another.
TEST(TurretWindowLayoutTest, SpotlightCoversLeaveTheHoleOpenAndNeverReachOffScreen) {
    const eng::Size screen{800, 480};
    struct Case {
        const char* name;
        eng::Rect hole;
        eng::Rect above, below, left, right;
    };
    // A hole is cut to the screen first: one from -10 to 30 leaves a left cover of width 0 and a
    // right one of 770. Covers with no room become empty, never negative.
    const Case cases[] = {
        {"inside",
         {280, 40, 40, 60},
         {0, 100, 800, 380},
         {0, 0, 800, 40},
         {0, 40, 280, 60},
         {320, 40, 480, 60}},
        {"past the left edge",
         {-10, 40, 40, 60},
         {0, 100, 800, 380},
         {0, 0, 800, 40},
         {0, 40, 0, 60},
         {30, 40, 770, 60}},
        {"larger than the screen",
         {-400, -10, 1600, 960},
         {0, 480, 800, 0},
         {0, 0, 800, 0},
         {0, 0, 0, 480},
         {800, 0, 0, 480}},
    };
    for (const Case& c : cases) {
        const auto covers = QBTurretWindowLayout::spotlightCovers(screen, c.hole);
        EXPECT_EQ(covers[0], c.above) << c.name;
        EXPECT_EQ(covers[1], c.below) << c.name;
        EXPECT_EQ(covers[2], c.left) << c.name;
        EXPECT_EQ(covers[3], c.right) << c.name;
    }
}

// Three widths of 50 and two gaps of 20 make 190, so the row starts at -95 and steps by 70.
TEST(TurretWindowLayoutTest, ARowOfButtonsIsCentredWithItsGaps) {
    EXPECT_EQ(QBTurretWindowLayout::rowLefts({50, 50, 50}, 20), (std::vector<float>{-95, -25, 45}));
    EXPECT_EQ(QBTurretWindowLayout::rowLefts({40}, 20), (std::vector<float>{-20}));
    EXPECT_TRUE(QBTurretWindowLayout::rowLefts({}, 20).empty());
}

TEST(TurretWindowLayoutTest, FlowedBoxesFillRowsCentredOnWholeUnitsAndHangDown) {
    using Centres = std::vector<eng::Vec2>;
    struct Case {
        const char* name;
        std::vector<eng::Size> sizes;
        Centres centres;
    };
    // The first four boxes take 76 + 3 * 4 = 88 of the 96 units, so the row starts at -44. Its
    // tallest box, 16, puts the centres at -8; the next row starts 4 lower, at -20, and its box of
    // 28 is centred on -34. A row 15 wide would start at -7.5 and is moved to -8.
    const Case cases[] = {
        {"four fit in 96, the fifth goes on a row of its own",
         {{16, 10}, {14, 10}, {26, 16}, {20, 12}, {40, 28}},
         {{-36, -8}, {-17, -8}, {7, -8}, {34, -8}, {0, -34}}},
        {"a box wider than the row stands alone", {{120, 10}, {10, 10}}, {{0, -5}, {0, -19}}},
        {"an odd row starts on a whole unit", {{15, 10}}, {{-0.5f, -5}}},
        {"nothing", {}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QBTurretWindowLayout::flowCentres(c.sizes, 96, 4), c.centres) << c.name;
    }
}

// The strip may run past the screen's side, since 40 - 132 = -92 is kept. Its height stops at 0
// when the turret's top, 500, is above the end at 432.
TEST(TurretWindowLayoutTest, TheRangeStripRisesFromTheTurretsTopAndIsEmptyAboveItsEnd) {
    struct Case {
        const char* name;
        float x, turretTop, width, top;
        eng::Rect strip;
    };
    const Case cases[] = {
        {"centred on the turret", 300, 80, 264, 432, {168, 80, 264, 352}},
        {"running off the left edge", 40, 80, 264, 432, {-92, 80, 264, 352}},
        {"a turret reaching past the lane", 300, 500, 264, 432, {168, 500, 264, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QBTurretWindowLayout::rangeStrip(c.x, c.turretTop, c.width, c.top), c.strip)
            << c.name;
    }
}

// The order is below, above, left, right. The side bars are 60 + 2 * 3 = 66 high and fill the
// corners, so the other two keep the box's width.
TEST(TurretWindowLayoutTest, AFramesBarsSurroundTheBoxWithoutCoveringIt) {
    const eng::Rect box{100, 40, 80, 60};
    const auto bars = QBTurretWindowLayout::frameBars(box, 3);
    EXPECT_EQ(bars[0], eng::Rect(100, 37, 80, 3));
    EXPECT_EQ(bars[1], eng::Rect(100, 100, 80, 3));
    EXPECT_EQ(bars[2], eng::Rect(97, 37, 3, 66));
    EXPECT_EQ(bars[3], eng::Rect(180, 37, 3, 66));
}

}  // namespace
