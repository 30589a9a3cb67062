// The settings window's placement as a pure function of how many comfort switches it holds:
// with every touch area grown to the larger fingertip at scale 1 (a phone held sideways), no
// two overlap and all stay on the panel, for today's switches and for one more.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/ui/QBSettingsWindow.h"
#include "game/ui/QBTouchTargets.h"
#include "support/LayoutChecks.h"

namespace {

using testing_support::overlap;

TEST(SettingsWindowLayout, LargeTouchAreasStayApartAndOnThePanel) {
    const size_t today = QBSettingsWindow::switches().size();
    for (size_t n : {size_t{1}, today, today + 1}) {
        SCOPED_TRACE(std::to_string(n) + " switches");
        const QBSettingsWindow::Layout at = QBSettingsWindow::layout(n);
        ASSERT_EQ(at.switches.size(), n);
        const eng::Size large{QBTouchTargets::kLargeTouch, QBTouchTargets::kLargeTouch};
        const auto big = [&](eng::Vec2 c, eng::Size art) {
            const eng::Size s{std::max(art.width, large.width), std::max(art.height, large.height)};
            return eng::Rect{c.x - s.width / 2, c.y - s.height / 2, s.width, s.height};
        };
        std::vector<eng::Rect> boxes{big(at.sound, QBSettingsWindow::kIconSwitch),
                                     big(at.music, QBSettingsWindow::kIconSwitch)};
        for (eng::Vec2 c : at.switches) {
            boxes.push_back(big(c, QBSettingsWindow::kTextSwitch));
        }
        const eng::Rect panel{-at.panel.width / 2, -at.panel.height / 2, at.panel.width,
                              at.panel.height};
        for (size_t i = 0; i < boxes.size(); ++i) {
            EXPECT_GE(boxes[i].minX(), panel.minX()) << i;
            EXPECT_LE(boxes[i].maxX(), panel.maxX()) << i;
            EXPECT_GE(boxes[i].minY(), panel.minY()) << i;
            EXPECT_LE(boxes[i].maxY(), panel.maxY()) << i;
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(overlap(boxes[i], boxes[j])) << i << " and " << j;
            }
        }
        // Rows of two; a last one alone stands in the middle.
        if (n % 2 == 1) {
            EXPECT_EQ(at.switches.back().x, 0);
        }
        EXPECT_LT(at.title.y, panel.maxY());
        EXPECT_GT(at.title.y, at.sound.y);
    }
}

}  // namespace
