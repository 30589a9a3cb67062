// The battle clock: the ticks a frame at each speed, and who hears its pauses.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/battle/QBBattleClock.h"

namespace {

TEST(QBBattleClockTest, ASpeedIsWholeTicksAFrameAndATickIsTheSameBattleTimeAtEverySpeed) {
    struct Case {
        float speed;
        int expected;  // what the clock keeps
    };
    const Case cases[] = {
        {1, 1},    {2, 2},  {3, 3}, {4, 4},
        {0, 1},    {-2, 1}, {9, 4},  // out of range: the nearest speed there is
        {2.6f, 3},                   // whole ticks only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        QBBattleClock clock;
        clock.setSpeed(c.speed);
        EXPECT_EQ(clock.speed(), static_cast<float>(c.expected));
        EXPECT_EQ(clock.ticksPerFrame(), c.expected);
        // Paused, a frame is one tick: the windows over the battle count down in real time.
        clock.setPaused(true);
        EXPECT_EQ(clock.ticksPerFrame(), 1);
    }
}

TEST(QBBattleClockTest, MembersHearEveryPauseInTheOrderTheyJoinedAndLateOnesArePausedAtOnce) {
    QBBattleClock clock;
    std::vector<std::string> heard;
    QBBattleClock::Member waves, turret, late;
    waves.join(clock, [&](bool p) { heard.push_back(p ? "waves paused" : "waves resumed"); });
    turret.join(clock, [&](bool p) { heard.push_back(p ? "turret paused" : "turret resumed"); });
    clock.setPaused(true);
    // Built under a window: it must not run on while the battle stands still.
    late.join(clock, [&](bool p) { heard.push_back(p ? "late paused" : "late resumed"); });
    clock.setPaused(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"waves paused", "turret paused", "late paused",
                                               "waves resumed", "turret resumed", "late resumed"}));
    EXPECT_EQ(clock.members(), 3u);
}

TEST(QBBattleClockTest, AMemberLeavesWhenItGoesAndOutlivesTheClockSafely) {
    int told = 0;
    auto clock = std::make_unique<QBBattleClock>();
    {
        QBBattleClock::Member gone;
        gone.join(*clock, [&](bool) { ++told; });
    }
    EXPECT_EQ(clock->members(), 0u);
    clock->setPaused(true);
    EXPECT_EQ(told, 0);

    // A level's nodes outlive its clock: their members are let go, and leaving does nothing.
    QBBattleClock::Member survivor;
    survivor.join(*clock, [&](bool) { ++told; });
    EXPECT_EQ(told, 1);  // joined a paused clock
    clock.reset();
    EXPECT_FALSE(survivor.joined());
    survivor.leave();

    // Joining another clock leaves the first.
    QBBattleClock first, second;
    survivor.join(first, [&](bool) { ++told; });
    survivor.join(second, [&](bool) { ++told; });
    EXPECT_EQ(first.members(), 0u);
    EXPECT_EQ(second.members(), 1u);
}

}  // namespace
