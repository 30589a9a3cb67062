// Touch areas grown to a fingertip around buttons' pictures: as far as the room between
// neighbours and the box they must stay in allows, never over a neighbour's area and never
// smaller than the picture.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/ui/QBTouchTargets.h"
#include "support/LayoutChecks.h"

namespace {

using testing_support::overlap;

TEST(TouchTargetsTest, AreasGrowAroundTheirPicturesAsFarAsTheRoomAllows) {
    const eng::Rect room{0, 0, 400, 200};
    struct Case {
        std::string name;
        std::vector<eng::Rect> arts;
        std::vector<eng::Rect> touch;
    };
    const Case cases[] = {
        {"alone, both ways", {{100, 100, 32, 32}}, {{94, 94, 44, 44}}},
        {"already larger", {{100, 100, 75, 50}}, {{100, 100, 75, 50}}},
        {"higher only", {{100, 100, 75, 40}}, {{100, 98, 75, 44}}},
        // 41.6 apart left edge to left edge: each gets half of the 9.6 between them.
        {"neighbours share the gap",
         {{100, 100, 32, 32}, {141.6f, 100, 32, 32}},
         {{95.2f, 94, 41.6f, 44}, {136.8f, 94, 41.6f, 44}}},
        // Side by side they give way across, not up and down.
        {"a row keeps its height",
         {{100, 100, 40, 40}, {142, 100, 40, 40}},
         {{99, 98, 42, 44}, {141, 98, 42, 44}}},
        // One above the other, 4 apart: they meet at the middle, each as high above as below its
        // picture's centre.
        {"stacked",
         {{100, 100, 50, 30}, {100, 134, 50, 30}},
         {{100, 98, 50, 34}, {100, 132, 50, 34}}},
        // The room's edge is a neighbour that gives nothing.
        {"at the room's edge", {{0, 100, 32, 32}}, {{0, 94, 32, 44}}},
        {"partly outside the room", {{-10, 100, 32, 32}}, {{-10, 94, 32, 44}}},
        // Pictures that overlap already (a badge on a button) leave each other alone.
        {"overlapping pictures",
         {{100, 100, 32, 32}, {110, 110, 32, 32}},
         {{94, 94, 44, 44}, {104, 104, 44, 44}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<eng::Rect> touch = QBTouchTargets::fit(c.arts, room);
        ASSERT_EQ(touch.size(), c.touch.size());
        for (size_t i = 0; i < touch.size(); ++i) {
            EXPECT_NEAR(touch[i].minX(), c.touch[i].minX(), 0.01f) << i;
            EXPECT_NEAR(touch[i].minY(), c.touch[i].minY(), 0.01f) << i;
            EXPECT_NEAR(touch[i].size.width, c.touch[i].size.width, 0.01f) << i;
            EXPECT_NEAR(touch[i].size.height, c.touch[i].size.height, 0.01f) << i;
            // Centred on its picture, and covering it.
            EXPECT_NEAR(touch[i].midX(), c.arts[i].midX(), 0.01f) << i;
            EXPECT_NEAR(touch[i].midY(), c.arts[i].midY(), 0.01f) << i;
        }
        for (size_t i = 0; i < touch.size(); ++i) {
            for (size_t j = i + 1; j < touch.size(); ++j) {
                if (!overlap(c.arts[i], c.arts[j])) {
                    EXPECT_FALSE(overlap(touch[i], touch[j])) << i << " and " << j;
                }
            }
        }
    }
}

}  // namespace
