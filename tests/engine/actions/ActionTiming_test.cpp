// Frame-exact timing of composite actions: a call-back placed after some amount of time must
// fire on the frame where that time is reached, never a frame late.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "support/EngineFixture.h"
#include "support/NamedCase.h"

using namespace eng;

namespace {

// Builds an action that calls mark() at the moments under test.
using Builder = std::function<Action*(const std::function<void()>& mark)>;

// One row of the table: an action, the frame length to step it with, and the frames on which its
// mark has to come.
struct TimingCase : testing_support::NamedCase {
    Builder build;
    float dt;
    int framesToRun;
    // Frame numbers start at 1. A number listed twice means two calls within that frame.
    std::vector<int> expectedFrames;  // frames on which mark() ran, in order
};

FiniteTimeAction* delay(float s) {
    return DelayTime::create(s);
}
FiniteTimeAction* call(const std::function<void()>& f) {
    return CallFunc::create(f);
}

const float k60 = 1.f / 60.f;

// An expected frame is the due time divided by dt, rounded up: 0.5 s at 60 frames per second is
// frame 30. A repeat of 0.025 s is due after 1.5, 3, 4.5 and 6 frames, hence 2, 3, 5, 6. Neither
// 0.1 nor 1/60 is exact in binary, so a due time can miss the end of its frame by a hair, and the
// call must still come on that frame. Easing bends the progress in between but must not move the
// end.
std::vector<TimingCase> timingCases() {
    return {
        {"DelayHalfSecondThenCall",
         [](auto m) { return Sequence::make(delay(0.5f), call(m)); },
         k60,
         40,
         {30}},
        {"ThreeTenthsThenCall",
         [](auto m) { return Sequence::make(delay(0.1f), delay(0.1f), delay(0.1f), call(m)); },
         k60,
         40,
         {18}},
        {"CallAloneFiresOnFirstFrame", [](auto m) { return call(m); }, k60, 5, {1}},
        {"OneFrameDelay", [](auto m) { return Sequence::make(delay(k60), call(m)); }, k60, 5, {1}},
        {"CallsBetweenDelays",
         [](auto m) { return Sequence::make(delay(0.2f), call(m), delay(0.3f), call(m), call(m)); },
         k60,
         40,
         {12, 30, 30}},
        {"DelayShorterThanAFrameCarriesOver",
         [](auto m) {
             // Due at 0.01, 0.02 and 0.03 s, while frames end at about 0.0167 and 0.0333 s: the
             // first call falls in frame 1, the other two in frame 2. Dropping the time left over
             // from a finished step would put one call on each of the frames 1, 2 and 3.
             return Sequence::make(delay(0.01f), call(m), delay(0.01f), call(m), delay(0.01f),
                                   call(m));
         },
         k60,
         5,
         {1, 2, 2}},
        {"ThirtyFramesPerSecond",
         [](auto m) { return Sequence::make(delay(0.5f), call(m)); },
         1.f / 30.f,
         20,
         {15}},
        {"RepeatThreeTimes",
         [](auto m) { return Repeat::create(Sequence::make(delay(0.1f), call(m)), 3); },
         k60,
         40,
         {6, 12, 18}},
        {"RepeatZeroTimesRunsNothing",
         [](auto m) {
             // Repeats of zero rounds take no time and make no call, whether their content has a
             // length or is an instant. Just the last call marks, after 0.1 s or 6 frames.
             return Sequence::make(Repeat::create(Sequence::make(delay(0.1f), call(m)), 0),
                                   Repeat::create(call(m), 0), delay(0.1f), call(m));
         },
         k60,
         10,
         {6}},
        {"RepeatOfInstantRunsAllAtOnce",
         [](auto m) { return Repeat::create(call(m), 3); },
         k60,
         3,
         {1, 1, 1}},
        {"RepeatForever",
         [](auto m) { return RepeatForever::create(Sequence::make(delay(0.25f), call(m))); },
         k60,
         61,
         {15, 30, 45, 60}},
        {"RepeatForeverOfNonFrameMultiple",
         [](auto m) { return RepeatForever::create(Sequence::make(delay(0.025f), call(m))); },
         k60,
         6,
         {2, 3, 5, 6}},
        {"NestedRepeatInSequence",
         [](auto m) {
             // The two rounds take 12 frames and the delay 18 more, so the last call comes on
             // frame 30.
             return Sequence::make(Repeat::create(Sequence::make(delay(0.1f), call(m)), 2),
                                   delay(0.3f), call(m));
         },
         k60,
         40,
         {6, 12, 30}},
        {"SpawnOfSequences",
         [](auto m) {
             // Both branches start together, so the second call comes at 0.5 s and not at 0.2 +
             // 0.5 s.
             return Spawn::make(Sequence::make(delay(0.2f), call(m)),
                                Sequence::make(delay(0.5f), call(m)));
         },
         k60,
         40,
         {12, 30}},
        {"EasedSequenceEndsOnTime",
         [](auto m) { return EaseInOut::create(Sequence::make(delay(0.5f), call(m)), 2.f); },
         k60,
         40,
         {30}},
        {"SineEasedSequenceEndsOnTime",
         [](auto m) { return EaseSineInOut::create(Sequence::make(delay(0.5f), call(m))); },
         k60,
         40,
         {30}},
        {"LongSequenceOfFrameDelays",
         [](auto m) {
             // 120 rounded delays are added up here against 120 rounded frames. The errors must
             // not grow until the call slips to frame 121.
             std::vector<FiniteTimeAction*> steps;
             for (int i = 0; i < 120; ++i) {
                 steps.push_back(delay(k60));
             }
             steps.push_back(call(m));
             return Sequence::create(steps);
         },
         k60,
         130,
         {120}},
    };
}

class ActionTiming : public testing_support::EngineFixture,
                     public ::testing::WithParamInterface<TimingCase> {};

// Steps the action one frame at a time and notes the frame on which each mark comes. Comparing the
// whole list also catches calls that are missing or too many.
TEST_P(ActionTiming, FiresOnTheFrameItsTimeIsReached) {
    const TimingCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> fired;
    // The call-back reads this variable when it fires, so the loop below has to use it as its
    // counter. It is 0 during runAction, so a mark made at once, before any tick, would show up as
    // frame 0.
    int frame = 0;
    node->runAction(c.build([&] { fired.push_back(frame); }));
    for (frame = 1; frame <= c.framesToRun; ++frame) {
        ticks(1, c.dt);
    }
    EXPECT_EQ(fired, c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(Table, ActionTiming, ::testing::ValuesIn(timingCases()),
                         ::testing::PrintToStringParamName());

// The count of running actions, as the wave code reads it every frame from an update.
class RunningActionCount : public testing_support::EngineFixture {};

TEST_F(RunningActionCount, DropsOnTheFrameTheActionFinishes) {
    Node* node = Node::create();
    scene->addChild(node);
    // No real count comes near 99, so a call-back that never ran fails the check at the end.
    size_t countInsideFinalCall = 99;
    node->runAction(Sequence::make(
        delay(0.5f), call([&] { countInsideFinalCall = node->numberOfRunningActions(); })));
    EXPECT_EQ(node->numberOfRunningActions(), 1u);  // counted as soon as it is run

    std::vector<size_t> seenByUpdate;
    // Interval 0 runs the timer every frame, giving one reading per frame.
    node->schedule([&](float) { seenByUpdate.push_back(node->numberOfRunningActions()); }, 0,
                   "watch");
    // Two frames more than the 30 the action lasts, to see that the count stays at 0.
    ticks(32);
    ASSERT_EQ(seenByUpdate.size(), 32u);
    // The timer was scheduled before the first tick, so entry i is frame i + 1.
    for (size_t i = 0; i < 29; ++i) {
        EXPECT_EQ(seenByUpdate[i], 1u) << "frame " << i + 1;
    }
    // This also fixes the order inside a frame: actions are stepped and finished ones dropped
    // before the timers run. The other way round this reading would still be 1.
    EXPECT_EQ(seenByUpdate[29], 0u) << "finished on frame 30, gone in the same frame";
    EXPECT_EQ(seenByUpdate[31], 0u);
    // While its last call-back runs the sequence is still pending.
    EXPECT_EQ(countInsideFinalCall, 1u);
}

TEST_F(RunningActionCount, FollowsStopsByPointerAndTagAndRepeats) {
    Node* node = Node::create();
    scene->addChild(node);
    RefPtr<Action> a = node->runAction(DelayTime::create(1));  // held to look at it after the stop
    // Not held by the test, so the pointer is good only as long as the action runs; it is last
    // used before stopActionByTag.
    Action* b = node->runAction(RepeatForever::create(DelayTime::create(0.1f)));
    b->setTag(7);
    node->runAction(Repeat::create(DelayTime::create(0.1f), 2));
    EXPECT_EQ(node->numberOfRunningActions(), 3u);
    EXPECT_EQ(node->getActionByTag(7), b);

    ticks(12);  // the Repeat ends on frame 12
    // The one-second delay and the endless repeat are left.
    EXPECT_EQ(node->numberOfRunningActions(), 2u);
    node->stopAction(a);
    EXPECT_EQ(node->numberOfRunningActions(), 1u);
    // A stopped action lets go of its node at once, without waiting for a tick.
    EXPECT_EQ(a->target(), nullptr);
    node->stopActionByTag(7);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    // The lookup by tag finds running actions, so a stopped one is no longer there.
    EXPECT_EQ(node->getActionByTag(7), nullptr);
}

TEST_F(RunningActionCount, ActionRunFromACallbackStartsNextFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    std::vector<int> fired;
    int frame = 0;
    // The outer call runs on frame 6 and adds the inner sequence during that frame's step. If the
    // new sequence were stepped in frame 6 as well, its 6 frames would end on frame 11.
    node->runAction(Sequence::make(delay(0.1f), call([&] {
                                       node->runAction(Sequence::make(
                                           delay(0.1f), call([&] { fired.push_back(frame); })));
                                   })));
    for (frame = 1; frame <= 20; ++frame) {
        ticks(1);
    }
    // Run during frame 6, its 0.1 s start counting with frame 7.
    EXPECT_EQ(fired, std::vector<int>{12});
}

}  // namespace
