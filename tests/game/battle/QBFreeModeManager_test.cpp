#include "game/battle/QBFreeModeManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <map>
#include <vector>

#include "engine/base/Random.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/progress/QBPlayerInfo.h"

namespace {

constexpr float kFrame = 1.f / 60.f;
constexpr int kStrongestType = 11;
// Where the opening gap lies: the draw stretches it from 3.125 s to 4.8125 s.
constexpr float kShortestOpeningGap = 3.125f;
constexpr float kLongestOpeningGap = 4.8125f;

class QBFreeModeManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Director::instance().purge();
        eng::KeyValueStore::instance().clear();
        QBPlayerInfo::ReleaseInstance();
        eng::Random::seed(1);
        director = QBFreeModeManager::create(nullptr, [this](int type) { spawns.push_back(type); });
        ASSERT_TRUE(director);
    }
    void TearDown() override {
        director = nullptr;
        QBPlayerInfo::ReleaseInstance();
        eng::KeyValueStore::instance().clear();
        eng::Director::instance().purge();
    }

    // `n` frames of `dt` seconds each.
    void run(int n, float dt) {
        for (int i = 0; i < n; ++i) {
            director->update(dt);
        }
    }

    eng::RefPtr<QBFreeModeManager> director;
    std::vector<int> spawns;
};

TEST_F(QBFreeModeManagerTest, NothingHappensBeforeTheStartAndTheFirstShipComesWithIt) {
    run(600, kFrame);
    EXPECT_TRUE(spawns.empty());
    EXPECT_EQ(director->secondsSurvived(), 0);

    director->start();
    EXPECT_EQ(spawns, std::vector<int>{0});
    EXPECT_TRUE(director->isStarted());
    // The button is gone after the first press, but a second start must not begin another run.
    director->start();
    EXPECT_EQ(spawns, std::vector<int>{0});
}

TEST_F(QBFreeModeManagerTest, TheSecondShipFollowsAfterTheOpeningGap) {
    std::map<float, int> gaps;  // every gap the draws produce
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        eng::Random::seed(seed);
        spawns.clear();
        director = QBFreeModeManager::create(nullptr, [this](int type) { spawns.push_back(type); });
        director->start();
        const float gap = director->timeToNextEnemy();
        EXPECT_GE(gap, kShortestOpeningGap);
        EXPECT_LE(gap, kLongestOpeningGap);
        ++gaps[gap];
        // Not a moment before the gap has passed, and at once when it has.
        director->update(gap - 0.01f);
        EXPECT_EQ(spawns.size(), 1u);
        director->update(0.011f);
        EXPECT_EQ(spawns.size(), 2u);
    }
    // Ten evenly spaced gaps, from the shortest to the longest.
    ASSERT_EQ(gaps.size(), 10u);
    EXPECT_FLOAT_EQ(gaps.begin()->first, kShortestOpeningGap);
    EXPECT_FLOAT_EQ(gaps.rbegin()->first, kLongestOpeningGap);
}

TEST_F(QBFreeModeManagerTest, ALongFrameCountsOneSecondAndOneShipAndTheRestComesOneSecondAFrame) {
    director->start();
    director->update(100.f);
    EXPECT_EQ(director->secondsSurvived(), 1);
    EXPECT_EQ(spawns.size(), 2u);
    EXPECT_FLOAT_EQ(director->difficulty(), 1.f + QBFreeModeManager::kDifficultyPerSecond);

    // Short frames then count one carried-over second each until the clock has caught up
    // with all the time it was given: 100 s plus 200 frames of 1/60 s.
    run(10, kFrame);
    EXPECT_EQ(director->secondsSurvived(), 11);
    run(190, kFrame);
    EXPECT_EQ(director->secondsSurvived(), 103);
    // Caught up, the clock goes at its own pace again.
    run(60, kFrame);
    EXPECT_EQ(director->secondsSurvived(), 104);
}

TEST_F(QBFreeModeManagerTest, FramesThatBringNoTimeCountNothing) {
    director->start();
    for (float dt : {0.f, -5.f, std::numeric_limits<float>::quiet_NaN(),
                     std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(dt);
        director->update(dt);
        EXPECT_EQ(director->secondsSurvived(), 0);
        EXPECT_EQ(spawns.size(), 1u);
    }
    director->update(1.f);
    EXPECT_EQ(director->secondsSurvived(), 1);
}

// Ten hours of one-second frames: the clock keeps exact time, the gaps close in on their floor,
// and long after the budget has passed the dearest ship every ship is the strongest kind.
TEST_F(QBFreeModeManagerTest, ARunLeftForHoursKeepsSendingTheStrongestShips) {
    constexpr int kHours = 10;
    constexpr int kSeconds = kHours * 3600;
    director->start();
    std::vector<int> lateTypes;
    for (int s = 1; s <= kSeconds; ++s) {
        const size_t before = spawns.size();
        director->update(1.f);
        ASSERT_LE(spawns.size(), before + 1) << s;  // one ship a frame at most
        if (s > 4000 && spawns.size() > before) {
            lateTypes.push_back(spawns.back());
        }
    }
    EXPECT_EQ(director->secondsSurvived(), kSeconds);
    EXPECT_EQ(director->score(), QBFreeModeManager::kPointsPerSecond * kSeconds);
    EXPECT_NEAR(director->difficulty(), 1.f + QBFreeModeManager::kDifficultyPerSecond * kSeconds,
                1.f);
    EXPECT_EQ(QBPlayerInfo::instance()->achievementFreeModeSurvive(), kSeconds / 60);
    EXPECT_LT(director->timeToNextEnemy(), QBFreeModeManager::kGapFloor + 0.02f);
    ASSERT_FALSE(lateTypes.empty());
    EXPECT_EQ(lateTypes, std::vector<int>(lateTypes.size(), kStrongestType));
}

// The kinds on offer as the run goes on, at the edges of a few stages (times in seconds).
TEST_F(QBFreeModeManagerTest, TheKindsOnOfferGrowStrongerWithTheSecondsSurvived) {
    struct Stage {
        int seconds;
        std::vector<int> candidates;
    };
    const Stage stages[] = {
        {0, {0}},
        {65, {0}},
        {66, {0, 3}},
        {110, {1, 3}},
        {241, {1, 3}},
        {242, {1, 2, 3, 7}},
        {418, {2, 4, 5, 7, 8}},
        {836, {4, 5, 6, 9}},
        {1868, {6, 9, 10, 11}},
        {1869, {10, 11}},
        {2528, {11}},
        {3890, {11}},
        {3891, {}},
    };
    director->start();
    for (const Stage& stage : stages) {
        SCOPED_TRACE(stage.seconds);
        run(stage.seconds - director->secondsSurvived(), 1.f);
        ASSERT_EQ(director->secondsSurvived(), stage.seconds);
        EXPECT_EQ(QBFreeModeManager::candidatesFor(director->budget()), stage.candidates);
    }
}

TEST_F(QBFreeModeManagerTest, TheNextKindIsDrawnFromTheCandidatesInFixedShares) {
    struct Case {
        int budget;
        // How often each type comes, in tenths, over many draws.
        std::map<int, int> tenths;
    };
    const Case cases[] = {
        {7, {{0, 10}}},
        {10, {{0, 5}, {3, 5}}},
        // Four candidates take 3, 2, 3 and 2 tenths by position.
        {18, {{1, 3}, {2, 2}, {3, 3}, {7, 2}}},
        {20, {{1, 2}, {2, 2}, {3, 2}, {7, 2}, {8, 2}}},
        {42, {{4, 5}, {5, 5}}},
        {50, {{6, 5}, {9, 5}}},
        {60, {{6, 4}, {9, 3}, {10, 3}}},
        {183, {{11, 10}}},
        // No kind is cheap enough: the weakest.
        {4, {{0, 10}}},
        {0, {{0, 10}}},
        // Beyond every kind's cost: the strongest, not the weakest.
        {184, {{kStrongestType, 10}}},
        {100000, {{kStrongestType, 10}}},
    };
    constexpr int kDraws = 20000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.budget);
        std::map<int, int> counts;
        for (int i = 0; i < kDraws; ++i) {
            ++counts[QBFreeModeManager::getNextEnemyByDifficulty(c.budget)];
        }
        std::map<int, int> tenths;
        for (const auto& [type, n] : counts) {
            tenths[type] = (n * 10 + kDraws / 2) / kDraws;
        }
        EXPECT_EQ(tenths, c.tenths);
    }
}

TEST_F(QBFreeModeManagerTest, TheClockReadsMinutesAndSeconds) {
    const std::pair<int, const char*> cases[] = {
        {0, "00:00"},  {7, "00:07"},   {59, "00:59"},    {60, "01:00"},
        {90, "01:30"}, {725, "12:05"}, {6000, "100:00"},
    };
    for (const auto& [seconds, text] : cases) {
        EXPECT_EQ(QBFreeModeManager::formatTime(seconds), text) << seconds;
    }
}

}  // namespace
