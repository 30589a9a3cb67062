// The frame callback's work times between two readings.
#include "backends/web/FrameStats.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using eng::FrameStats;

// Twenty different times, 1 to 20 ms, make each figure of the summary a different number, so a
// mix-up between them would show.
TEST(FrameStats, SummarisesTheFramesSinceTheLastTakeThenStartsOver) {
    FrameStats stats;
    for (int ms = 1; ms <= 20; ++ms) {
        stats.record(ms);
    }
    const FrameStats::Summary s = stats.take();
    EXPECT_EQ(s.frames, 20);
    // The sum 210 over 20 frames.
    EXPECT_DOUBLE_EQ(s.meanMs, 10.5);
    EXPECT_DOUBLE_EQ(s.p95Ms, 19);  // 19 of the 20 frames took at most 19 ms
    EXPECT_DOUBLE_EQ(s.maxMs, 20);

    // Nothing was recorded since the last take, so the old 20 frames must be gone.
    const FrameStats::Summary empty = stats.take();
    EXPECT_EQ(empty.frames, 0);
    EXPECT_EQ(empty.maxMs, 0);

    // A single frame is its own 95th percentile, the smallest input for the rank.
    stats.record(4);
    const FrameStats::Summary one = stats.take();
    EXPECT_EQ(one.frames, 1);
    EXPECT_DOUBLE_EQ(one.p95Ms, 4);
}

TEST(FrameStats, TheJsonHasThePagesNames) {
    // Parsed before comparing, so key order and number formatting do not matter.
    const auto json = nlohmann::json::parse(FrameStats::toJson({3, 1.5, 2.0, 2.5}));
    EXPECT_EQ(json,
              (nlohmann::json{{"frames", 3}, {"meanMs", 1.5}, {"p95Ms", 2.0}, {"maxMs", 2.5}}));
}
