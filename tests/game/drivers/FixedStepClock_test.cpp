#include "game/drivers/FixedStepClock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Ticks paid after each displayed frame of `frames` frames at `rate` a second.
std::vector<int> ticksAt(double rate, int frames) {
    FixedStepClock clock;
    std::vector<int> paid;
    for (int i = 0; i <= frames; ++i) {
        paid.push_back(clock.advance(i / rate));
    }
    return paid;
}

int total(const std::vector<int>& ticks) {
    int sum = 0;
    for (const int t : ticks) {
        sum += t;
    }
    return sum;
}

TEST(FixedStepClock, EveryDisplayRatePaysTheSameTicksForTheSameTime) {
    struct Case {
        double rate;
        int maxInAFrame;
    };
    for (const Case c : {Case{30, 2}, Case{60, 1}, Case{144, 1}, Case{50, 2}, Case{20, 3}}) {
        SCOPED_TRACE(c.rate);
        // Ten seconds of frames, whatever their rate: 600 ticks, within the one not yet due.
        const int frames = static_cast<int>(10.0 * c.rate);
        const std::vector<int> paid = ticksAt(c.rate, frames);
        const int expected = static_cast<int>(frames / c.rate * 60.0 + 1e-6);
        EXPECT_EQ(total(paid), expected);
        EXPECT_EQ(paid.front(), 0);  // the first frame only starts the clock
        int most = 0;
        for (const int t : paid) {
            most = std::max(most, t);
        }
        EXPECT_EQ(most, c.maxInAFrame);
    }
}

TEST(FixedStepClock, AStallPaysAFewTicksAndDropsTheRest) {
    FixedStepClock clock;
    clock.advance(0.0);
    EXPECT_EQ(clock.advance(3.0), FixedStepClock::kMaxTicksPerFrame);
    // Nothing of the stall is owed afterwards: the next frame pays as if it had not happened.
    EXPECT_EQ(clock.advance(3.0 + 1.0 / 60.0), 1);
    EXPECT_EQ(clock.advance(3.0 + 1.0 / 60.0), 0);
}

TEST(FixedStepClock, AClockThatGoesBackPaysNothingAndKeepsWhatWasOwed) {
    FixedStepClock clock;
    clock.advance(10.0);
    EXPECT_EQ(clock.advance(10.0 + 0.5 / 60.0), 0);  // half a tick owed
    EXPECT_EQ(clock.advance(5.0), 0);
    EXPECT_EQ(clock.advance(5.0 + 0.5 / 60.0), 1);  // the two halves make one
}

}  // namespace
