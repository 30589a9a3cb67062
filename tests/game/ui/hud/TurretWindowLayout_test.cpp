// The spotlight's covers around a turret, wherever the turret's box falls on the screen.

#include <gtest/gtest.h>

#include "game/ui/hud/QBTurretWindowLayout.h"

namespace {

TEST(TurretWindowLayoutTest, SpotlightCoversLeaveTheHoleOpenAndNeverReachOffScreen) {
    const eng::Size screen{800, 480};
    struct Case {
        const char* name;
        eng::Rect hole;
        eng::Rect above, below, left, right;
    };
    // The covers above and below take the full screen width, and the side ones only the hole's
    // height, so no point is darkened twice. A hole from x = -10 to 30 leaves a left cover 0 wide
    // and a right one from 30, 770 wide. Where the hole passes an edge the cover is empty, not
    // negative.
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

TEST(TurretWindowLayoutTest, ARowOfButtonsIsCentredWithItsGaps) {
    // Three buttons and two gaps make 190, so the row starts at -95 and each next one is 50 + 20
    // further on.
    EXPECT_EQ(QBTurretWindowLayout::rowLefts({50, 50, 50}, 20), (std::vector<float>{-95, -25, 45}));
    EXPECT_EQ(QBTurretWindowLayout::rowLefts({40}, 20), (std::vector<float>{-20}));
    // No buttons means no positions, and no gap is counted for them.
    EXPECT_TRUE(QBTurretWindowLayout::rowLefts({}, 20).empty());
}

}  // namespace
