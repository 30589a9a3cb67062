// What the HUD tells the player about the battle, played through the touch dispatcher: the
// base's health as a bar and a figure, and the star marks only where stars are earned.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/battle/BattleFixture.h"
#include "game/battle/QBBase.h"
#include "game/catalog/QBEnemyCatalog.h"
#include "game/drivers/StateDump.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/ui/QBIconButton.h"
#include "game/ui/QBProgressBar.h"
#include "game/ui/hud/QBBaseGauge.h"
#include "game/ui/hud/QBLevelGui.h"

namespace battle_test {
namespace {

bool dumpShows(const std::string& text) {
    const std::vector<std::string> labels = StateDump::visibleLabels();
    return std::find(labels.begin(), labels.end(), text) != labels.end();
}

using HudReadoutsTest = BattleTest;

TEST_F(HudReadoutsTest, TheHealthFigureFollowsAHitAndARepair) {
    start(0, 0);
    QBPlayerInfo::instance()->healths(1);
    const QBBaseGauge* gauge = gui()->baseGauge();
    ASSERT_TRUE(gauge);
    EXPECT_EQ(gauge->figureLabel()->string(), "50/50");
    EXPECT_TRUE(dumpShows("50/50"));

    pressStartWave();
    ASSERT_TRUE(runUntil([&] { return level->base()->health() < 50; }, 60 * 60));
    const float hit = QBEnemyCatalog::record(0)->baseDamage;  // the first wave's ships
    const std::string afterHit = QBBaseGauge::figure(50 - hit, 50);
    EXPECT_EQ(afterHit, std::to_string(50 - static_cast<int>(hit)) + "/50");
    EXPECT_EQ(gauge->figureLabel()->string(), afterHit);
    EXPECT_TRUE(dumpShows(afterHit));
    EXPECT_FALSE(dumpShows("50/50"));
    EXPECT_FLOAT_EQ(gauge->bar()->value(), (50 - hit) / 50);

    // A repair shows the full figure at once; the bar sweeps up to it.
    tap(gui()->healthButton());
    EXPECT_EQ(gauge->figureLabel()->string(), "50/50");
    EXPECT_EQ(QBPlayerInfo::instance()->healths(), 0);
    const auto filled = [gauge] {
        const eng::Sprite* fill = gauge->bar()->fill();
        return fill->scaleX() * fill->contentSize().width / gauge->bar()->innerSize().width;
    };
    EXPECT_LT(filled(), 0.99f);
    seconds(0.5);
    EXPECT_FLOAT_EQ(filled(), 1.f);
}

TEST(BaseGaugeFigure, ReadsTheHealthRoundedUpOfTheWhole) {
    const struct {
        float health;
        const char* shown;
    } cases[] = {
        {50.f, "50/50"}, {35.f, "35/50"}, {34.5f, "35/50"}, {0.2f, "1/50"}, {0.f, "0/50"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QBBaseGauge::figure(c.health, 50.f), c.shown) << c.health;
    }
}

TEST_F(HudReadoutsTest, StarMarksStandOnTheBarOnlyWhereStarsAreEarned) {
    const struct {
        bool survival;
        bool marks;
    } cases[] = {{false, true}, {true, false}};
    for (const auto& c : cases) {
        if (c.survival) {
            eng::Director::instance().replaceScene(QBLevel::freeModeScene());
            frames(2);
            level = QBLevel::m_instance;
            ASSERT_TRUE(level->freeMode());
        } else {
            start(0, 0);
        }
        const QBBaseGauge* gauge = gui()->baseGauge();
        ASSERT_TRUE(gauge);
        EXPECT_EQ(gauge->hasStarMarks(), c.marks);
        // The frame and the fill, and for each mark its line and its row of stars.
        EXPECT_EQ(gauge->bar()->children().size(), c.marks ? 6u : 2u) << c.survival;
        EXPECT_EQ(gauge->figureLabel()->string(), "50/50");
    }
}

}  // namespace
}  // namespace battle_test
