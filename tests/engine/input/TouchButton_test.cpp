// Touch buttons driven through the director by backend touch events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchButton.h"
#include "support/EngineFixture.h"
#include "support/NamedCase.h"

using namespace eng;

namespace {

using Kind = InputEvent::Kind;

// A 100 x 40 button centred on (200, 100): x 150..250, y 80..120.
constexpr Vec2 kInside{200, 100};
// One point inside the right edge at 250 and the top edge at 120, so the test does not depend on
// whether the border itself counts as a hit.
constexpr Vec2 kEdge{249, 119};
constexpr Vec2 kOutside{300, 100};

// The table rows fill this by position: the name goes to the base, then the fields follow in the
// order declared. Swapping the two flags or the two counts would still compile but change what
// each row means.
struct Gesture : testing_support::NamedCase {
    std::vector<std::pair<Kind, Vec2>> steps;
    bool enabled = true;
    bool parentVisible = true;
    int expectedDowns;
    int expectedUps;
};

class ButtonGesture : public testing_support::EngineFixture,
                      public ::testing::WithParamInterface<Gesture> {};

TEST_P(ButtonGesture, FiresTouchDownAndUpInsideAsExpected) {
    const Gesture& g = GetParam();
    Node* parent = Node::create();
    // The parent is hidden and not the button, so the HiddenParent row shows that a button's own
    // visible flag is not enough to receive a touch.
    parent->setVisible(g.parentVisible);
    scene->addChild(parent);
    TouchButton* button = TouchButton::create(box({100, 40}), box({100, 40}));
    button->setPosition(kInside);
    button->setEnabled(g.enabled);
    parent->addChild(button);
    int downs = 0, ups = 0;
    button->onTouchDown([&](TouchButton*) { ++downs; });
    button->onTouchUpInside([&](TouchButton*) { ++ups; });
    gesture(g.steps);
    EXPECT_EQ(downs, g.expectedDowns);
    EXPECT_EQ(ups, g.expectedUps);
    // Whatever the gesture was, even one cancelled or released outside, the button must end at
    // rest. The scale is compared exactly, so a zoom that is undone only roughly would fail.
    EXPECT_FALSE(button->isPushed());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(button->scale(), 1.f);
}

// A touch down counts when the touch begins on the button, and an up inside needs the same touch
// to end there as well. So ReleaseOutside expects 1 and 0, while StartOutsideEndInside expects 0
// and 0: sliding onto a button does not press it. Leaving and coming back before the release still
// counts as a tap.
INSTANTIATE_TEST_SUITE_P(
    Table, ButtonGesture,
    ::testing::Values(Gesture{"TapInside",
                              {{Kind::TouchBegan, kInside}, {Kind::TouchEnded, kInside}},
                              true,
                              true,
                              1,
                              1},
                      Gesture{"TapNearTheEdge",
                              {{Kind::TouchBegan, kEdge}, {Kind::TouchEnded, kEdge}},
                              true,
                              true,
                              1,
                              1},
                      Gesture{"ReleaseOutside",
                              {{Kind::TouchBegan, kInside}, {Kind::TouchEnded, kOutside}},
                              true,
                              true,
                              1,
                              0},
                      Gesture{"StartOutsideEndInside",
                              {{Kind::TouchBegan, kOutside}, {Kind::TouchEnded, kInside}},
                              true,
                              true,
                              0,
                              0},
                      Gesture{"OutAndBackIn",
                              {{Kind::TouchBegan, kInside},
                               {Kind::TouchMoved, kOutside},
                               {Kind::TouchMoved, kInside},
                               {Kind::TouchEnded, kInside}},
                              true,
                              true,
                              1,
                              1},
                      Gesture{"Cancelled",
                              {{Kind::TouchBegan, kInside}, {Kind::TouchCancelled, kInside}},
                              true,
                              true,
                              1,
                              0},
                      Gesture{"Disabled",
                              {{Kind::TouchBegan, kInside}, {Kind::TouchEnded, kInside}},
                              false,
                              true,
                              0,
                              0},
                      Gesture{"HiddenParent",
                              {{Kind::TouchBegan, kInside}, {Kind::TouchEnded, kInside}},
                              true,
                              false,
                              0,
                              0}),
    ::testing::PrintToStringParamName());

class TouchButtonTest : public testing_support::EngineFixture {
protected:
    // The position is in the parent's coordinates, so it matches the touch points only while the
    // parent sits untransformed at the origin. The returned pointer is borrowed: the parent keeps
    // the button alive, and a test that removes it needs a reference of its own to go on using it.
    TouchButton* addButton(Vec2 at, Node* parent = nullptr) {
        TouchButton* b = TouchButton::create(box({100, 40}), box({100, 40}));
        b->setPosition(at);
        (parent ? parent : scene.get())->addChild(b);
        return b;
    }
};

TEST_F(TouchButtonTest, StateWhilePushedFollowsTheFinger) {
    TouchButton* button = addButton(kInside);
    backend.touch(Kind::TouchBegan, kInside);
    // A frame is run after each touch so that the director has passed it on before the state is
    // read.
    frames(1);
    EXPECT_TRUE(button->isPushed());
    EXPECT_TRUE(button->isHighlighted());
    EXPECT_FALSE(button->normalBackground()->isVisible());
    EXPECT_TRUE(button->highlightedBackground()->isVisible());
    EXPECT_FLOAT_EQ(button->scale(), 1.1f);

    backend.touch(Kind::TouchMoved, kOutside);
    frames(1);
    // Dragging off the button clears the highlight but not the push. The button still follows this
    // touch, which is what lets a finger come back and complete the tap.
    EXPECT_TRUE(button->isPushed());
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_TRUE(button->normalBackground()->isVisible());

    backend.touch(Kind::TouchEnded, kOutside);
    frames(1);
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(button->scale(), 1.f);
}

TEST_F(TouchButtonTest, ZoomCanBeSwitchedOffAndKeepsTheOwnScale) {
    TouchButton* plain = addButton(kInside);
    plain->setZoomOnTouchDown(false);
    backend.touch(Kind::TouchBegan, kInside);
    frames(1);
    EXPECT_EQ(plain->scale(), 1.f);
    backend.touch(Kind::TouchEnded, kInside);
    frames(1);

    plain->setZoomOnTouchDown(true);
    // The zoom multiplies the button's own scale and does not replace it: 2 pressed becomes 2 x
    // 1.1 = 2.2, and the release must bring back 2, not 1.
    plain->setScale(2);
    backend.touch(Kind::TouchBegan, kInside);
    frames(1);
    EXPECT_FLOAT_EQ(plain->scale(), 2.2f);
    plain->setZoomOnTouchDown(false);  // switched off mid-press: still restored
    backend.touch(Kind::TouchEnded, kInside);
    frames(1);
    EXPECT_EQ(plain->scale(), 2.f);
}

TEST_F(TouchButtonTest, TopmostOverlappingButtonTakesTheTouch) {
    struct Case {
        const char* name;
        int zFirst, zSecond;
        int expectFirst, expectSecond;
    };
    // With equal z the button added later wins; otherwise the higher z wins whatever the order of
    // adding. The last two rows put the first button on top in two ways, by raising it and by
    // lowering the other.
    for (const Case& c : {Case{"LaterAddedOnTop", 0, 0, 0, 1}, Case{"HigherZOnTop", 1, 0, 1, 0},
                          Case{"NegativeZBelow", 0, -1, 1, 0}}) {
        SCOPED_TRACE(c.name);
        // Buttons of the previous row would otherwise still lie under the tap and compete for it,
        // and their callbacks refer to counters that ended with that row.
        scene->removeAllChildren();
        TouchButton* first = TouchButton::create(box({100, 40}));
        TouchButton* second = TouchButton::create(box({100, 40}));
        first->setPosition(kInside);
        // The first button covers x 150..250 and this one x 170..270. The tap at x 210 falls in
        // the shared part, so only the stacking order decides which of them gets it.
        second->setPosition(kInside + Vec2(20, 0));
        scene->addChild(first, c.zFirst);
        scene->addChild(second, c.zSecond);
        int firstUps = 0, secondUps = 0;
        first->onTouchUpInside([&](TouchButton*) { ++firstUps; });
        second->onTouchUpInside([&](TouchButton*) { ++secondUps; });
        backend.tap(kInside + Vec2(10, 0));
        frames(1);
        // Both counts are checked because the touch must reach one button only, not pass through
        // to the one below.
        EXPECT_EQ(firstUps, c.expectFirst);
        EXPECT_EQ(secondUps, c.expectSecond);
    }
}

TEST_F(TouchButtonTest, ButtonsInsideAPausedNodeStillWork) {
    Node* pausedLayer = Node::create();
    scene->addChild(pausedLayer);
    // The layer is paused before the button joins it, and pausing a node must not cut its
    // descendants off from touches.
    pausedLayer->pause();
    TouchButton* button = addButton(kInside, pausedLayer);
    int ups = 0;
    button->onTouchUpInside([&](TouchButton*) { ++ups; });
    backend.tap(kInside);
    frames(1);
    EXPECT_EQ(ups, 1);
}

TEST_F(TouchButtonTest, PreferredSizeResizesBackgroundsAndHitArea) {
    TouchButton* button = addButton(kInside);
    // The button grows about its centre, to x 100..300 and y 70..130, so the tap below lies 5
    // points inside the new right and top edges.
    button->setPreferredSize({200, 60});
    EXPECT_EQ(button->contentSize(), (Size{200, 60}));
    EXPECT_EQ(button->normalBackground()->contentSize(), (Size{200, 60}));
    int ups = 0;
    button->onTouchUpInside([&](TouchButton*) { ++ups; });
    backend.tap({295, 125});  // outside the old 100 x 40, inside the new 200 x 60
    frames(1);
    EXPECT_EQ(ups, 1);
}

TEST_F(TouchButtonTest, TouchSizeGrowsTheHitAreaAroundArtThatKeepsItsSizeAndPlace) {
    TouchButton* button = addButton(kInside);
    Node* mark = Node::create();  // a child placed on the art, as a caption is
    mark->setPosition({10, 5});
    button->addChild(mark);
    // Taken before the button grows. Its lower edge then moves from y 80 to 60, so a child left at
    // the same local position would drop by 20 points in the world.
    const Vec2 markBefore = mark->convertToWorldSpace({0, 0});
    // Each axis takes the larger of art and touch size: the width stays 100 because 60 is less,
    // and the height becomes 80 instead of 40. The touch area is then y 60..140 around art that
    // still covers 80..120.
    button->setTouchSize({60, 80});  // higher than the art only
    EXPECT_EQ(button->contentSize(), (Size{100, 80}));
    EXPECT_EQ(button->normalBackground()->contentSize(), (Size{100, 40}));
    EXPECT_EQ(button->worldBoundingBox().midY(), kInside.y) << "grown about its centre";
    EXPECT_EQ(button->normalBackground()->worldBoundingBox().midY(), kInside.y);
    EXPECT_EQ(mark->convertToWorldSpace({0, 0}), markBefore) << "children stay on the art";
    int ups = 0;
    button->onTouchUpInside([&](TouchButton*) { ++ups; });
    backend.tap({200, 135});  // above the art, inside the touch area
    frames(1);
    EXPECT_EQ(ups, 1);
    // A later preferred size larger than the touch size takes over again.
    button->setPreferredSize({120, 100});
    // Both axes of the preferred size exceed the 60 x 80 touch size, so the larger of each pair is
    // 120 and 100.
    EXPECT_EQ(button->contentSize(), (Size{120, 100}));
}

TEST_F(TouchButtonTest, PressReleasedWhenTheButtonLeavesTheSceneMidTouch) {
    TouchButton* button = addButton(kInside);
    // Removing the button drops the scene's reference, so this one keeps it alive for the checks
    // after the removal.
    RefPtr<TouchButton> hold(button);
    int ups = 0;
    button->onTouchUpInside([&](TouchButton*) { ++ups; });
    backend.touch(Kind::TouchBegan, kInside);
    frames(1);
    button->removeFromParent();
    // Checked before another frame or touch: leaving the scene must itself end the press and undo
    // the zoom, since the button may get no further events.
    EXPECT_FALSE(button->isPushed());
    EXPECT_EQ(button->scale(), 1.f);
    // The finger lifts where the button used to be, and the press that was dropped must not turn
    // into a tap.
    backend.touch(Kind::TouchEnded, kInside);
    frames(1);
    EXPECT_EQ(ups, 0);
}

TEST_F(TouchButtonTest, ButtonMayDeleteItselfFromItsCallback) {
    TouchButton* button = addButton(kInside);
    int ups = 0;
    // The count goes up before the removal because removing the button may destroy it, and this
    // lambda with its captures along with it. The button in turn must get through the rest of its
    // touch handling after the scene has let it go.
    button->onTouchUpInside([&](TouchButton* b) {
        ++ups;
        b->removeFromParent();
    });
    frames(1);  // the pool lets go: the scene holds the only reference
    backend.tap(kInside);
    frames(1);
    EXPECT_EQ(ups, 1);
    EXPECT_EQ(scene->childCount(), 0u);
}

}  // namespace
