// Rating and scoring of a won level.

#include <gtest/gtest.h>

#include "game/battle/QBLevelOutcome.h"

namespace {

struct OutcomeCase {
    int killed, total;
    float health;
    int gold;
    QBLevelInfo::LevelStatus status;
    int killPercent, score;
};

TEST(LevelOutcome, StatusAndScore) {
    const OutcomeCase cases[] = {
        {9, 10, 50, 30, QBLevelInfo::Perfect, 90, 90 + 100 + 30},
        {10, 10, 43, 0, QBLevelInfo::ThreeStars, 100, 100 + 86},
        {0, 10, 30, 5, QBLevelInfo::TwoStars, 0, 0 + 60 + 5},
        {1, 3, 49.5f, 0, QBLevelInfo::ThreeStars, 33, 33 + 99},  // 0.99 is not above 0.99
        {2, 3, 28, 0, QBLevelInfo::TwoStars, 66, 66 + 56},
        {7, 10, 27, 12, QBLevelInfo::OneStar, 70, 70 + 54 + 12},
        {29, 100, 1, 0, QBLevelInfo::OneStar, 29, 29 + 2},
        {1471, 1471, 50, 0, QBLevelInfo::Perfect, 100, 200},
        {0, 0, 50, 0, QBLevelInfo::Perfect, 0, 100},  // no enemies: no division by zero
        {12, 10, 29, 7, QBLevelInfo::TwoStars, 100, 100 + 58 + 7},  // never above 100 % killed
    };
    for (const OutcomeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.killed << "/" << c.total << " health " << c.health);
        const QBLevelOutcome o = QBLevelOutcome::compute(c.killed, c.total, c.health, 50, c.gold);
        EXPECT_EQ(o.status, c.status);
        EXPECT_EQ(o.killPercent, c.killPercent);
        EXPECT_EQ(o.score, c.score);
        EXPECT_EQ(o.score, o.killPercent + o.healthPercent + o.levelGold);
    }
}

// Every k of n must floor the exact percentage, never one below it through rounding.
TEST(LevelOutcome, KillPercentIsTheExactWholePercentage) {
    for (int total = 1; total <= 200; ++total) {
        for (int killed = 0; killed <= total; ++killed) {
            ASSERT_EQ(QBLevelOutcome::percent(killed, total), 100 * killed / total)
                << killed << "/" << total;
        }
    }
}

}  // namespace
