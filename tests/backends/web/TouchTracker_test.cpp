// The browser's touches and mouse as the engine's touch ids and event kinds.
#include "backends/web/TouchTracker.h"

#include <gtest/gtest.h>

#include <vector>

using eng::InputEvent;
using eng::TouchTracker;
using Kind = InputEvent::Kind;

namespace {

// Kind and id alone, so a whole run of events can be compared as one list; locations are checked
// apart from it.
struct Seen {
    Kind kind;
    int id;
    // EXPECT_EQ on two vectors of Seen needs this.
    bool operator==(const Seen&) const = default;
};

std::vector<Seen> seen(const std::vector<InputEvent>& events) {
    std::vector<Seen> out;
    for (const InputEvent& e : events) {
        out.push_back({e.kind, e.touchId});
    }
    return out;
}

}  // namespace

// Browser ids 57 and 58 become 1 and 2, and 90 gets the 1 that 57 gave back. Finger ids start at 1
// because the mouse has 0.
TEST(TouchTracker, FingersTakeTheLowestFreeIdAndKeepItUntilTheyLift) {
    TouchTracker t;
    std::vector<InputEvent> out;
    t.fingerDown(57, {1, 1}, out);  // browsers number touches as they like
    t.fingerDown(58, {2, 2}, out);
    t.fingerMoved(57, {3, 3}, out);
    // The flag tells a cancelled touch from a lifted one: false gives TouchEnded here, true gives
    // TouchCancelled for 58 below.
    t.fingerUp(57, {3, 3}, false, out);
    t.fingerDown(90, {4, 4}, out);  // 1 is free again
    t.fingerUp(58, {2, 2}, true, out);
    EXPECT_EQ(seen(out), (std::vector<Seen>{{Kind::TouchBegan, 1},
                                            {Kind::TouchBegan, 2},
                                            {Kind::TouchMoved, 1},
                                            {Kind::TouchEnded, 1},
                                            {Kind::TouchBegan, 1},
                                            {Kind::TouchCancelled, 2}}));
    EXPECT_EQ(out[2].location, eng::Vec2(3, 3));
    // Just browser id 90 is still down.
    EXPECT_EQ(t.fingersDown(), 1u);
}

TEST(TouchTracker, UnknownFingersAreIgnoredAndADoubleStartEndsTheFirst) {
    TouchTracker t;
    std::vector<InputEvent> out;
    t.fingerMoved(5, {1, 1}, out);
    t.fingerUp(5, {1, 1}, false, out);
    EXPECT_TRUE(out.empty());
    t.fingerDown(5, {1, 1}, out);
    // One call adds two events: the end of the old touch frees id 1, and the new touch then takes
    // it again.
    t.fingerDown(5, {2, 2}, out);  // its end was lost
    EXPECT_EQ(seen(out), (std::vector<Seen>{
                             {Kind::TouchBegan, 1}, {Kind::TouchEnded, 1}, {Kind::TouchBegan, 1}}));
}

TEST(TouchTracker, TheMouseIsTouchZeroAndMovesOnlyWhileHeld) {
    TouchTracker t;
    std::vector<InputEvent> out;
    // A move and a release without a press leave no event, nor does the move after the release, so
    // six calls give three events.
    t.mouseMoved({1, 1}, out);
    t.mouseUp({1, 1}, out);
    t.mouseDown({2, 2}, out);
    t.mouseMoved({3, 3}, out);
    t.mouseUp({4, 4}, out);
    t.mouseMoved({5, 5}, out);
    EXPECT_EQ(seen(out), (std::vector<Seen>{
                             {Kind::TouchBegan, 0}, {Kind::TouchMoved, 0}, {Kind::TouchEnded, 0}}));
}

TEST(TouchTracker, HidingThePageCancelsEveryTouchStillDown) {
    TouchTracker t;
    std::vector<InputEvent> out;
    t.mouseDown({1, 1}, out);
    t.fingerDown(7, {2, 2}, out);
    // Drops the two TouchBegan events, leaving what cancelAll adds.
    out.clear();
    t.cancelAll(out);
    EXPECT_EQ(seen(out), (std::vector<Seen>{{Kind::TouchCancelled, 0}, {Kind::TouchCancelled, 1}}));
    out.clear();
    // The browser may still report the releases later. Both touches are already forgotten, so
    // neither gets a second ending.
    t.fingerUp(7, {2, 2}, false, out);
    t.mouseUp({1, 1}, out);
    EXPECT_TRUE(out.empty());
}
