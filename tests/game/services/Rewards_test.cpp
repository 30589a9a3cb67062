// The ad networks' rewards as the game meets them: reported through the native callbacks,
// delivered by the frame loop at the start of its next frame, and paid by the application
// delegate: the free repair's video restores the running level's base, other videos and the
// offer wall add reserve gold (shown in the level's gold), and amounts outside the rules are
// refused without changing anything.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "game/app/AppDelegate.h"
#include "game/battle/BattleFixture.h"
#include "game/drivers/GameLoop.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/QBRewards.h"
#include "game/services/ox/AdsRewardHandlers.h"
#include "game/services/ox/NativeCallbacks.h"
#include "game/services/ox/PlatformEvents.h"
#include "game/ui/hud/QBLevelGui.h"
#include "game/ui/hud/QBLevelLoseWindow.h"

namespace {

using battle_test::BattleTest;

// Takes a reward along its whole way: a helper makes the native callback, the queue holds it,
// step() runs a frame that delivers it, and the delegate pays it into the reserve or the base.
// Until step() is called, nothing in the game changes.
class RewardsTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        ox::PlatformEvents::instance().clear();
        // A level has to be running, as the tests read its gold label and its base.
        start(0, 0);
    }
    void TearDown() override {
        ox::PlatformEvents::instance().clear();
        BattleTest::TearDown();
    }

    void video(int id, int amount) {
        Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(nullptr, nullptr, id, amount);
    }
    void offerWall(double amount) {
        Java_com_marrowind_oxads_Ads_sharedOnOfferWallSuccess(nullptr, nullptr, 8, amount);
    }
    void step() { m_loop.step(); }
    int reserve() const { return QBPlayerInfo::instance()->reserveGold(); }
    std::string goldShown() const { return gui()->moneyLabel()->string(); }

    // No test calls it directly; it is here to receive the rewards. Declared before the loop, it
    // is destroyed after it.
    AppDelegate delegate;

private:
    GameLoop m_loop{backend, {}};
};

TEST_F(RewardsTest, AGoldRewardWaitsForTheNextFrameThenShowsInTheLevelsGold) {
    // The total at this point holds no reserve, as the check below shows, so the reward must raise
    // it by exactly 50.
    const int before = QBPlayerInfo::instance()->moneyTotal();
    video(3, 50);
    EXPECT_EQ(reserve(), 0) << "nothing is paid inside the callback";
    EXPECT_EQ(ox::PlatformEvents::instance().pending(), 1u);
    step();
    EXPECT_EQ(reserve(), 50);
    EXPECT_EQ(QBPlayerInfo::instance()->moneyTotal(), before + 50);
    EXPECT_EQ(goldShown(), std::to_string(before + 50));
    // The offer wall pays the whole part of its amount.
    offerWall(2.75);
    step();
    // 2.75 pays 2, on top of the 50 from the video.
    EXPECT_EQ(reserve(), 52);
}

TEST_F(RewardsTest, AmountsOutsideTheRulesAreRefusedAndLogged) {
    // With some gold already in the reserve, a refusal that wiped it would be noticed too.
    QBPlayerInfo::instance()->reserveGold(10);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* name;
        bool wall;
        // A double, so one table serves both kinds of reward; for videos it is cast to int, and
        // the largest value used, 10^9, still fits.
        double amount;
        int paid;
    };
    // The wall's fraction is dropped before the bounds are checked: 0.99 becomes 0 and is refused,
    // and the limit plus 0.5 pays the limit, while the limit plus 1 is refused. Infinite values
    // and not-a-number have no whole part to pay, and converting them to int would be undefined.
    const Case cases[] = {
        {"video 0", false, 0, 0},
        {"video -5", false, -5, 0},
        {"video 10^9", false, 1e9, 0},
        {"video just over", false, QBRewards::kMaxReward + 1, 0},
        {"video at the limit", false, QBRewards::kMaxReward, QBRewards::kMaxReward},
        {"video 1", false, 1, 1},
        {"wall 0", true, 0, 0},
        {"wall under one", true, 0.99, 0},
        {"wall -5", true, -5, 0},
        {"wall 10^9", true, 1e9, 0},
        {"wall just over", true, QBRewards::kMaxReward + 1.0, 0},
        {"wall with a fraction at the limit", true, QBRewards::kMaxReward + 0.5,
         QBRewards::kMaxReward},
        {"wall not a number", true, nan, 0},
        {"wall infinite", true, inf, 0},
        {"wall -infinite", true, -inf, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The reserve and the count of refusals grow from case to case, so each case is measured
        // from where it starts.
        const int before = reserve();
        const int refusedBefore = logged("refused");
        if (c.wall) {
            offerWall(c.amount);
        } else {
            video(3, static_cast<int>(c.amount));
        }
        step();
        EXPECT_EQ(reserve(), before + c.paid);
        // A refusal leaves exactly one more log line, and a paid reward leaves none.
        EXPECT_EQ(logged("refused"), refusedBefore + (c.paid == 0 ? 1 : 0));
    }
}

TEST_F(RewardsTest, TheReserveStopsBeforeItCouldOverflow) {
    // Leaves room for 10. A reward of 50 is then refused whole, not cut down to fit, while one of
    // 10 fills the reserve exactly to its limit.
    QBPlayerInfo::instance()->reserveGold(QBRewards::kMaxReserve - 10);
    video(3, 50);
    step();
    EXPECT_EQ(reserve(), QBRewards::kMaxReserve - 10);
    video(3, 10);
    step();
    EXPECT_EQ(reserve(), QBRewards::kMaxReserve);
    // The total adds the level's gold to a full reserve. A sum too large for an int would
    // typically wrap to a negative number.
    EXPECT_GT(QBPlayerInfo::instance()->moneyTotal(), 0) << "level gold and reserve still add up";
}

TEST_F(RewardsTest, TheFreeRepairsVideoRestoresTheRunningLevelsBaseWhateverItsAmount) {
    // The amount is no gold, so the gold bounds do not apply to it.
    pressStartWave();
    // Apart from 1, these amounts are refused when they come as gold, so they show that this video
    // is told apart by its id before the amount is checked.
    for (const int amount : {1, 0, -5, QBRewards::kMaxReward + 1}) {
        SCOPED_TRACE(amount);
        // Done in each pass, since the pass before has restored the base.
        level->base()->setDamage(10);
        const float damaged = level->base()->health();
        // Without real damage, the check for full health after the step would pass even if the
        // reward did nothing.
        ASSERT_LT(damaged, level->base()->maxHealth());
        video(QBPlatformServices::kFreeHealthVideo, amount);
        EXPECT_EQ(level->base()->health(), damaged);
        step();
        EXPECT_EQ(level->base()->health(), level->base()->maxHealth());
        EXPECT_EQ(reserve(), 0) << "the repair is not gold";
        EXPECT_EQ(logged("refused"), 0);
    }
}

TEST_F(RewardsTest, AnEndedLoseWindowKeepsTheLevelLost) {
    // Has to live to the end of the test, because the answer that a video is ready goes away with
    // it.
    const ox::AdsRewardHandlers videoReady(true);
    pressStartWave();
    // Damage equal to the full health brings the base to zero, which loses the level and opens the
    // lose window.
    level->base()->setDamage(level->base()->maxHealth());
    auto* window = dynamic_cast<QBLevelLoseWindow*>(gui()->currentWindow());
    ASSERT_TRUE(window);
    // Keeps the window alive, so its state can still be read below even if the gui were to let go
    // of it.
    const eng::RefPtr<QBLevelLoseWindow> held(window);

    // Once the countdown has run out the window refuses the reward, and nothing goes around it.
    seconds(5.1);
    // The 5.1 seconds have to outlast the countdown; if they did not, the reward below would meet
    // a window still open to it and the test would prove nothing.
    ASSERT_EQ(window->state(), QBLevelLoseWindow::State::Ended);
    video(QBPlatformServices::kFreeHealthVideo, 1);
    step();
    EXPECT_EQ(level->base()->health(), 0.f);
    EXPECT_EQ(gui()->currentWindow(), window);
}

TEST_F(RewardsTest, ALostLevelsVideoRewardClosesTheWindowAndRestoresTheBase) {
    const ox::AdsRewardHandlers videoReady(true);
    pressStartWave();
    level->base()->setDamage(level->base()->maxHealth());
    auto* window = dynamic_cast<QBLevelLoseWindow*>(gui()->currentWindow());
    // The window is checked first, so a missing one fails the test without the button being asked
    // for.
    ASSERT_TRUE(window && window->freeHealthButton());
    // The window is still counting down here, unlike in the test above. The reward then follows as
    // its own callback, as it would from a finished video.
    tap(window->freeHealthButton());
    video(QBPlatformServices::kFreeHealthVideo, 1);
    step();
    EXPECT_FALSE(gui()->currentWindow());
    EXPECT_EQ(level->base()->health(), level->base()->maxHealth());
    // Closing the window is not enough: the level has to run on as well.
    EXPECT_FALSE(level->isPaused());
}

}  // namespace
