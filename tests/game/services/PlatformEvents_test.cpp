// The platform's callbacks only queue; the frame loop hands each event on, in order, at the
// start of the next frame it runs (none while it is stopped in the background).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Director.h"
#include "game/drivers/GameLoop.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/AdsObserver.h"
#include "game/services/ox/Helper.h"
#include "game/services/ox/NativeCallbacks.h"
#include "game/services/ox/PlatformEvents.h"
#include "support/EngineFixture.h"

namespace {

// Writes each reward down as text, so a single list shows what arrived, in which order and, for
// videos, in which frame.
class Recorder : public ox::AdsObserver {
public:
    // The frame number is read at delivery, not when the callback was made, so the text tells in
    // which frame the event was handed on.
    void onVideoRewardReceived(int id, int amount) override {
        seen.push_back("video " + std::to_string(id) + " " + std::to_string(amount) + " at " +
                       std::to_string(eng::Director::instance().frameCount()));
        if (answerAgain) {
            // Cleared before posting, so just one extra event is made. Left set, each delivery
            // would post the next one without end.
            answerAgain = false;
            Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(nullptr, nullptr, id, amount);
        }
    }
    // Times ten and cut to a whole number, so one decimal can be seen: 2.5 is written as 25.
    void onOfferWallSuccess(int network, double amount) override {
        seen.push_back("wall " + std::to_string(network) + " " +
                       std::to_string(static_cast<int>(amount * 10)));
    }
    std::vector<std::string> seen;
    bool answerAgain = false;
};

class PlatformEventsTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // The queue is shared by the whole process, so events left by an earlier test would
        // otherwise be delivered in this one.
        ox::PlatformEvents::instance().clear();
        ox::Ads::shared()->addObserver(&recorder);
    }
    void TearDown() override {
        // The shared Ads object outlives the fixture, and the recorder is a member of it, so it
        // must be taken off the list before it is destroyed.
        ox::Ads::shared()->removeObserver(&recorder);
        ox::PlatformEvents::instance().clear();
        EngineFixture::TearDown();
    }
    Recorder recorder;
    GameLoop loop{backend, {}};
};

TEST_F(PlatformEventsTest, CallbacksWaitForTheNextFrameAndArriveInOrder) {
    std::vector<int> answers;
    // The answer is kept by reference in a local list, so it has to be delivered before this test
    // returns; the step below does that.
    ox::Helper::shared()->showDialogBox("t", "m", "Yes", "No",
                                        [&answers](auto button) { answers.push_back(button); });
    // Taken before the step. The expected text uses this same number, so delivery after the frame
    // count has moved on would fail.
    const uint64_t frame = director().frameCount();
    Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(nullptr, nullptr, 3, 50);
    Java_com_marrowind_oxhelper_Helper_sharedOnDialogBoxCallback(nullptr, nullptr, 1);
    Java_com_marrowind_oxads_Ads_sharedOnOfferWallSuccess(nullptr, nullptr, 8, 2.5);
    // Three callbacks from two classes have been made by now, and none has reached its receiver
    // yet.
    EXPECT_TRUE(recorder.seen.empty());
    EXPECT_TRUE(answers.empty());
    loop.step();
    // Before the frame's tick: a reward is seen by the frame that follows it, whole.
    const std::vector<std::string> want = {"video 3 50 at " + std::to_string(frame), "wall 8 25"};
    EXPECT_EQ(recorder.seen, want);
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_EQ(ox::PlatformEvents::instance().pending(), 0u);
}

// A step hands on only what was queued when its delivery began. The first step delivers one event
// and leaves the answer pending (seen 1, pending 1); the second delivers that one (seen 2).
TEST_F(PlatformEventsTest, AnEventPostedWhileDeliveringWaitsForTheFrameAfter) {
    recorder.answerAgain = true;
    Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(nullptr, nullptr, 4, 1);
    loop.step();
    EXPECT_EQ(recorder.seen.size(), 1u);
    EXPECT_EQ(ox::PlatformEvents::instance().pending(), 1u);
    loop.step();
    EXPECT_EQ(recorder.seen.size(), 2u);
}

TEST_F(PlatformEventsTest, NothingIsDeliveredWhileTheLoopIsStopped) {
    director().stopAnimation();
    Java_com_marrowind_oxads_Ads_sharedOnVideoRewardReceived(nullptr, nullptr, 3, 5);
    // Even several frames in a row deliver nothing while stopped. The event is kept, not dropped,
    // and arrives with the first step after the restart.
    loop.runFixedFrames(3);
    EXPECT_TRUE(recorder.seen.empty());
    director().startAnimation();
    loop.step();
    EXPECT_EQ(recorder.seen.size(), 1u);
}

}  // namespace
