// Property actions reach their end values exactly, plain or eased, and follow their curves.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Blink.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseInOut.h"
#include "engine/actions/EaseOut.h"
#include "engine/actions/EaseSineInOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/Repeat.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/actions/TintTo.h"
#include "support/EngineFixture.h"
#include "support/NamedCase.h"

using namespace eng;

namespace {

// Durations deliberately off the frame grid (0.37 s = 22.2 frames).
constexpr float kDuration = 0.37f;

struct PropertyCase : testing_support::NamedCase {
    // Sets a start value where the default would not do, such as 350 degrees for a turn across
    // zero.
    std::function<void(Node*)> prepare;
    // A function and not a finished action, because the table is built when the tests are
    // registered, and each test needs a fresh action of its own.
    std::function<FiniteTimeAction*()> build;
    // Called twice, at the end and one frame later, so it must not change the node.
    std::function<void(const Node*)> expectEnd;
};

// The end values are compared with ==, not with a tolerance: an action has to finish on the value
// it was given, not on the result of interpolating. The turn from 350 to 10 degrees must likewise
// end on 10 and not on 370.
std::vector<PropertyCase> propertyCases() {
    return {
        {"MoveTo", [](Node* n) { n->setPosition(3.3f, -7.9f); },
         [] {
             return MoveTo::create(kDuration, {17.3f, -4.1f});
         },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(17.3f, -4.1f)); }},
        {"MoveBy", [](Node* n) { n->setPosition(10.1f, 3.3f); },
         [] {
             // The end is the start plus the offset, and the check does the same float addition,
             // so even this one can be compared exactly.
             return MoveBy::create(kDuration, {0.7f, 100.9f});
         },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(10.1f, 3.3f) + Vec2(0.7f, 100.9f)); }},
        {"ScaleToUniform", [](Node* n) { n->setScale(0.3f); },
         [] { return ScaleTo::create(kDuration, 1.37f); },
         [](const Node* n) {
             EXPECT_EQ(n->scaleX(), 1.37f);
             EXPECT_EQ(n->scaleY(), 1.37f);
         }},
        {"ScaleToPerAxis", [](Node*) {}, [] { return ScaleTo::create(kDuration, 2.1f, -3.3f); },
         [](const Node* n) {
             EXPECT_EQ(n->scaleX(), 2.1f);
             EXPECT_EQ(n->scaleY(), -3.3f);
         }},
        {"RotateTo", [](Node* n) { n->setRotation(12.f); },
         [] { return RotateTo::create(kDuration, 33.3f); },
         [](const Node* n) { EXPECT_EQ(n->rotation(), 33.3f); }},
        {"RotateToAcrossZero", [](Node* n) { n->setRotation(350.f); },
         [] { return RotateTo::create(kDuration, 10.f); },
         [](const Node* n) { EXPECT_EQ(n->rotation(), 10.f); }},
        {"FadeTo", [](Node* n) { n->setOpacity(250); },
         [] { return FadeTo::create(kDuration, 77); },
         [](const Node* n) { EXPECT_EQ(n->opacity(), 77); }},
        {"FadeOut", [](Node*) {}, [] { return FadeTo::createOut(kDuration); },
         [](const Node* n) { EXPECT_EQ(n->opacity(), 0); }},
        {"TintTo",
         [](Node* n) {
             // One channel falls and two rise, so both directions are covered in one run.
             n->setColor({200, 100, 0});
         },
         [] { return TintTo::create(kDuration, 10, 254, 31); },
         [](const Node* n) {
             EXPECT_EQ(n->color(), (Color3B{10, 254, 31}));
         }},
        {"SequenceOfMoves", [](Node*) {},
         [] {
             // 0.13 s is 7.8 frames, so the whole ends inside a frame. The second move starts from
             // where the first one ended.
             return Sequence::make(MoveTo::create(0.1f, {5, 5}), MoveTo::create(0.13f, {-2, 9}));
         },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(-2, 9)); }},
        {"RepeatedMoveTo", [](Node*) {},
         [] {
             // A round lasts 0.12 s or 7.2 frames, so the later rounds begin in the middle of a
             // frame, each from the place where the one before left the node.
             return Repeat::create(
                 Sequence::make(MoveTo::create(0.05f, {1, 1}), MoveTo::create(0.07f, {4.4f, 2.2f})),
                 3);
         },
         [](const Node* n) { EXPECT_EQ(n->position(), Vec2(4.4f, 2.2f)); }},
        {"SpawnOfDifferentLengths", [](Node*) {},
         [] {
             // The spawn lasts as long as its longest part, 0.37 s. The move and the scale finish
             // earlier and must keep their end values until then; the scale's 0.01 s is even
             // shorter than one frame.
             return Spawn::make(MoveTo::create(0.2f, {9, 9}), FadeTo::create(kDuration, 3),
                                ScaleTo::create(0.01f, 4));
         },
         [](const Node* n) {
             EXPECT_EQ(n->position(), Vec2(9, 9));
             EXPECT_EQ(n->opacity(), 3);
             EXPECT_EQ(n->scale(), 4.f);
         }},
    };
}

using Wrap = std::function<FiniteTimeAction*(FiniteTimeAction*)>;
struct Wrapper : testing_support::NamedCase {
    Wrap wrap;
};

// Each property case runs once under each of these. The curves differ on the way, but all have to
// arrive at full progress, so the expected ends need no change.
std::vector<Wrapper> wrappers() {
    return {
        {"Plain", [](FiniteTimeAction* a) { return a; }},
        {"EaseInOut2", [](FiniteTimeAction* a) { return EaseInOut::create(a, 2); }},
        {"EaseOut2", [](FiniteTimeAction* a) { return EaseOut::create(a, 2); }},
        {"EaseSineInOut", [](FiniteTimeAction* a) { return EaseSineInOut::create(a); }},
    };
}

class PropertyEnd : public testing_support::EngineFixture,
                    public ::testing::WithParamInterface<std::tuple<PropertyCase, Wrapper>> {};

// Runs one property case under one wrapper for just as many frames as its duration needs, then
// checks the value and that the action is gone.
TEST_P(PropertyEnd, ReachesTheEndValueExactlyAndStops) {
    const auto& [c, w] = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    c.prepare(node);
    FiniteTimeAction* action = w.wrap(c.build());
    // Asked of the wrapped action, so it covers sequences, repeats and spawns with their total
    // length.
    const double duration = action->preciseDuration();
    node->runAction(action);
    // Enough frames for the duration, then one more to see nothing moves after the end.
    const int frames = int(duration * 60.0 + 1e-6) + 1;
    // For 0.37 s the count is 22.2 cut to 22, plus 1, so 23: the first frame that reaches the end.
    ticks(frames);
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    c.expectEnd(node);
    ticks(1);
    c.expectEnd(node);
}

INSTANTIATE_TEST_SUITE_P(Table, PropertyEnd,
                         ::testing::Combine(::testing::ValuesIn(propertyCases()),
                                            ::testing::ValuesIn(wrappers())),
                         [](const auto& info) {
                             // Joins both names, as in MoveTo_EaseOut2. Every pair needs a name of
                             // its own, made of letters, digits and underscores.
                             return std::get<0>(info.param).name + "_" +
                                    std::get<1>(info.param).name;
                         });

// The eased curve at a few points of a 1 s move from x = 0 to x = 100.
struct CurveCase : testing_support::NamedCase {
    Wrap wrap;
    // Out of 60 frames for the move, so 15 is a quarter of the time.
    int frame;
    float expectedX;
};

class EaseCurve : public testing_support::EngineFixture,
                  public ::testing::WithParamInterface<CurveCase> {};

TEST_P(EaseCurve, FollowsTheCurve) {
    const CurveCase& c = GetParam();
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(c.wrap(MoveTo::create(1, {100, 0})));
    ticks(c.frame);
    EXPECT_NEAR(node->position().x, c.expectedX, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EaseCurve,
    ::testing::Values(
        CurveCase{"PlainHalf", [](FiniteTimeAction* a) { return a; }, 30, 50.f},
        CurveCase{"InOutQuarter", [](FiniteTimeAction* a) { return EaseInOut::create(a, 2); }, 15,
                  12.5f},
        CurveCase{"InOutHalf", [](FiniteTimeAction* a) { return EaseInOut::create(a, 2); }, 30,
                  50.f},
        CurveCase{"InOutThreeQuarters", [](FiniteTimeAction* a) { return EaseInOut::create(a, 2); },
                  45, 87.5f},
        CurveCase{"OutHalf", [](FiniteTimeAction* a) { return EaseOut::create(a, 2); }, 30, 75.f},
        CurveCase{"SineQuarter", [](FiniteTimeAction* a) { return EaseSineInOut::create(a); }, 15,
                  14.6447f},
        CurveCase{"SineHalf", [](FiniteTimeAction* a) { return EaseSineInOut::create(a); }, 30,
                  50.f}),
    ::testing::PrintToStringParamName());

class MoveByActions : public testing_support::EngineFixture {};

TEST_F(MoveByActions, ReverseGoesBackToTheStart) {
    Node* node = Node::create();
    scene->addChild(node);
    node->setPosition(40, 40);
    MoveBy* there = MoveBy::create(0.5f, {30, -12});
    // A separate action with the negated offset, so both can stand in one sequence.
    MoveBy* back = there->reverse();
    EXPECT_EQ(back->offset(), Vec2(-30, 12));
    EXPECT_EQ(back->duration(), 0.5f);
    node->runAction(Sequence::make(there, back));
    ticks(30);
    EXPECT_EQ(node->position(), Vec2(70, 28));
    ticks(30);
    // Adding an offset and taking it away again may round, so the way back gets a small tolerance.
    EXPECT_NEAR(node->position().x, 40, 1e-4);
    EXPECT_NEAR(node->position().y, 40, 1e-4);
}

// Each move has to add its own share to the position the node has now. If each wrote its own start
// plus progress, the one stepped last would wipe out the other.
TEST_F(MoveByActions, ConcurrentMovesAddUp) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(MoveBy::create(0.5f, {60, 0}));
    node->runAction(MoveBy::create(0.25f, {0, 30}));
    // Half of the longer move and all of the shorter one. The 30 gained in y must stay while x
    // goes on alone.
    ticks(15);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_NEAR(node->position().y, 30, 1e-3);
    ticks(15);
    EXPECT_NEAR(node->position().x, 60, 1e-3);
    EXPECT_NEAR(node->position().y, 30, 1e-3);
}

TEST_F(MoveByActions, ReversingASequenceReversesEachStep) {
    Sequence* s = Sequence::make(MoveBy::create(0.1f, {1, 0}), DelayTime::create(0.2f),
                                 MoveBy::create(0.3f, {0, 2}));
    // The order turns round and each step is reversed as well: the last move {0, 2} comes first as
    // {0, -2}, and the delay stays in the middle.
    Sequence* r = s->reverse();
    ASSERT_NE(r, nullptr);
    // Guards the indexing below. The casts rely on steps 0 and 2 being moves.
    ASSERT_EQ(r->actions().size(), 3u);
    EXPECT_EQ(static_cast<MoveBy*>(r->actions()[0].get())->offset(), Vec2(0, -2));
    EXPECT_EQ(static_cast<MoveBy*>(r->actions()[2].get())->offset(), Vec2(-1, 0));
    // A call-back has no reverse, so neither has a sequence holding one.
    EXPECT_EQ(Sequence::make(MoveBy::create(0.1f, {1, 0}), CallFunc::create([] {}))->reverse(),
              nullptr);
}

class BlinkAction : public testing_support::EngineFixture {};

TEST_F(BlinkAction, HidesAndShowsThenRestoresVisibility) {
    Node* node = Node::create();
    scene->addChild(node);
    node->runAction(Blink::create(1, 2));  // two blinks of 0.5 s, hidden then shown
    std::vector<bool> visible;
    // Each blink is 30 frames, 15 hidden and 15 shown. Frame 10 is in the first hidden part and 20
    // in the first shown one; 40 and 50 are 10 and 20 frames into the second blink.
    for (int frame : {10, 20, 40, 50}) {
        // Turns the frame number into the ticks still missing, which needs the director's count to
        // start at 0 for this test.
        ticks(frame - int(director().frameCount()));
        visible.push_back(node->isVisible());
    }
    EXPECT_EQ(visible, (std::vector<bool>{false, true, false, true}));
    // Frame 65, past the end of the blink at 60.
    ticks(15);
    EXPECT_TRUE(node->isVisible());

    // Stopped half-way through a hidden phase: visible again.
    node->runAction(Blink::create(1, 1));
    // With a single blink in one second the hidden part is 30 frames, so this stops inside it.
    ticks(10);
    EXPECT_FALSE(node->isVisible());
    node->stopAllActions();
    // No tick in between: stopping has to restore the visibility itself.
    EXPECT_TRUE(node->isVisible());
}

}  // namespace
