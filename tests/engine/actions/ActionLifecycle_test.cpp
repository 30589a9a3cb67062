// Pausing, cleanup and removal while actions run, including from inside their own call-backs.

#include <gtest/gtest.h>

#include "engine/actions/CallFunc.h"
#include "engine/actions/CallFuncN.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RemoveSelf.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "support/EngineFixture.h"
#include "support/NamedCase.h"
#include "support/TrackedNode.h"

using namespace eng;
using testing_support::TrackedNode;

namespace {

class ActionLifecycle : public testing_support::EngineFixture {};

// Actions, interval timers and the per-frame update all stop with one pause and go on from the
// same point, with no time lost or made up.
TEST_F(ActionLifecycle, PauseFreezesActionsTimersAndUpdateWhereTheyStand) {
    TrackedNode* node = TrackedNode::create();
    scene->addChild(node);
    node->runAction(MoveTo::create(1, {60, 0}));
    node->scheduleUpdate();
    int timerFires = 0;
    node->schedule([&](float) { ++timerFires; }, 0.25f, "t");

    // 30 frames are 0.5 s: half of the 60 units, and two firings of the 0.25 s timer.
    ticks(30);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->updates, 30);
    EXPECT_EQ(timerFires, 2);

    node->pause();
    ticks(45);
    EXPECT_NEAR(node->position().x, 30, 1e-3);
    EXPECT_EQ(node->updates, 30);
    EXPECT_EQ(timerFires, 2);
    // A paused action still counts as running, so a count above zero does not mean that anything
    // moves.
    EXPECT_EQ(node->numberOfRunningActions(), 1u);

    node->resume();
    // 59 running frames in all, one short of the full second. The 45 paused frames must not count
    // towards it.
    ticks(29);
    EXPECT_LT(node->position().x, 60);
    ticks(1);  // 30 + 30 running frames: the move ends now, not a frame late
    // Compared exactly, since the last step has to land on the target itself and not on a rounded
    // sum.
    EXPECT_EQ(node->position(), Vec2(60, 0));
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_EQ(timerFires, 4);
    EXPECT_EQ(node->updates, 60);
}

// Pause belongs to one node: the child keeps moving under a paused parent.
TEST_F(ActionLifecycle, PauseDoesNotReachChildrenAndSurvivesLeavingTheScene) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->runAction(MoveTo::create(1, {60, 0}));
    child->runAction(MoveTo::create(1, {60, 0}));
    parent->pause();
    ticks(30);
    EXPECT_EQ(parent->position().x, 0);
    EXPECT_NEAR(child->position().x, 30, 1e-3);

    // Out of the scene and back: still paused until resume().
    RefPtr<Node> hold(parent);
    // Without cleanup the move stays attached to the parent. The reference held by the test keeps
    // the node alive while it has no place in the scene.
    parent->removeFromParent(false);
    scene->addChild(parent);
    ticks(10);
    EXPECT_EQ(parent->position().x, 0);
    parent->resume();
    ticks(30);
    EXPECT_NEAR(parent->position().x, 30, 1e-3);
}

// An action can be attached early, but its time starts with the node's first frame in the scene.
// The 0.1 s delay is 6 frames, so the 20 ticks before addChild count for nothing and the call
// comes on the sixth tick after it.
TEST_F(ActionLifecycle, NothingRunsOnANodeOutsideTheRunningScene) {
    Node* node = Node::create();
    // Nothing in the scene owns the node yet, so the test does.
    RefPtr<Node> hold(node);
    int fired = 0;
    node->runAction(Sequence::make(DelayTime::create(0.1f), CallFunc::create([&] { ++fired; })));
    ticks(20);
    EXPECT_EQ(fired, 0);
    scene->addChild(node);
    ticks(5);
    EXPECT_EQ(fired, 0);
    ticks(1);
    EXPECT_EQ(fired, 1);
}

struct RemovalCase : testing_support::NamedCase {
    bool cleanup;
    // Whether actions and timers go on once the node is back in the scene; in both rows it is the
    // opposite of cleanup.
    bool expectRunningAfterReAdd;
};

class RemovalCleanup : public testing_support::EngineFixture,
                       public ::testing::WithParamInterface<RemovalCase> {};

TEST_P(RemovalCleanup, StopsActionsAndTimersOfTheWholeSubtreeOnlyWithCleanup) {
    const RemovalCase& c = GetParam();
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // Keeps the parent, and through it the child, alive after the removal so both can be
    // inspected.
    RefPtr<Node> hold(parent);
    int ticksSeen = 0;
    for (Node* n : {parent, child}) {
        n->runAction(MoveTo::create(1, {60, 0}));
        // Interval 0 fires every frame. Two nodes share the counter, so 10 frames add 20.
        n->schedule([&](float) { ++ticksSeen; }, 0, "every-frame");
    }
    ticks(10);
    EXPECT_EQ(ticksSeen, 20);

    parent->removeFromParent(c.cleanup);
    ticks(10);
    EXPECT_EQ(ticksSeen, 20) << "nothing runs outside the scene";
    EXPECT_EQ(parent->numberOfRunningActions(), c.cleanup ? 0u : 1u);
    EXPECT_EQ(child->numberOfRunningActions(), c.cleanup ? 0u : 1u);
    EXPECT_EQ(child->isScheduled("every-frame"), !c.cleanup);

    // Without cleanup both timers and moves pick up where they stopped: 20 more firings make 40,
    // and x goes from 10 to 20. With cleanup nothing is left to resume, and 20 and 10 stand.
    scene->addChild(parent);
    ticks(10);
    EXPECT_EQ(ticksSeen, c.expectRunningAfterReAdd ? 40 : 20);
    EXPECT_NEAR(child->position().x, c.expectRunningAfterReAdd ? 20 : 10, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(Table, RemovalCleanup,
                         ::testing::Values(RemovalCase{"WithCleanup", true, false},
                                           RemovalCase{"WithoutCleanup", false, true}),
                         ::testing::PrintToStringParamName());

// The scene lets go of the node while that node's own sequence is being stepped, so the engine
// must get through the rest of the step without it. The delay is 6 frames: alive after 5,
// destroyed within the sixth.
TEST_F(ActionLifecycle, NodeRemovingItselfFromItsOwnSequenceDies) {
    bool destroyed = false;
    // The flag lives in the test, so it can still be read once the node is gone.
    TrackedNode* node = TrackedNode::create("n", &destroyed);
    scene->addChild(node);
    int after = 0;
    node->runAction(Sequence::make(DelayTime::create(0.1f), RemoveSelf::create(),
                                   CallFunc::create([&] { ++after; })));
    ticks(5);
    EXPECT_FALSE(destroyed);
    ticks(1);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(after, 0) << "removal with cleanup stopped the rest of the sequence";
    EXPECT_EQ(scene->childCount(), 0u);
    // More frames after the death, in case something still refers to the node.
    ticks(5);
}

TEST_F(ActionLifecycle, CallbackMayDestroyOtherNodesAndRestartItsOwnActions) {
    bool victimDestroyed = false;
    TrackedNode* victim = TrackedNode::create("victim", &victimDestroyed);
    Node* killer = Node::create();
    // With this order the victim vanishes in the middle of a frame, before its own action had its
    // turn, so the walk over the actions has to cope with a later entry disappearing.
    scene->addChild(killer);  // first, so its actions step before the victim's
    scene->addChild(victim);
    victim->runAction(RepeatForever::create(MoveTo::create(0.5f, {1, 1})));
    int restarted = 0;
    killer->runAction(Sequence::make(DelayTime::create(0.05f), CallFuncN::create([&](Node* self) {
                                         victim->removeFromParent();
                                         // Stops the very sequence this call-back is running in.
                                         self->stopAllActions();
                                         // An action started from a call-back waits for the next
                                         // frame, which is why restarted is 0 after the third tick
                                         // and 1 after the fourth.
                                         self->runAction(CallFunc::create([&] { ++restarted; }));
                                     })));
    ticks(3);
    EXPECT_TRUE(victimDestroyed);
    EXPECT_EQ(restarted, 0);
    ticks(1);
    EXPECT_EQ(restarted, 1);
    EXPECT_EQ(killer->numberOfRunningActions(), 0u);
}

TEST_F(ActionLifecycle, ClonesRunIndependently) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    int calls = 0;
    Sequence* original =
        Sequence::make(MoveTo::create(0.5f, {10, 0}), CallFunc::create([&] { ++calls; }));
    a->runAction(original);
    ticks(15);
    // Cloned while the original is half-way. The clone must begin at its own start, so 15 frames
    // later a is at 10 and b at 5.
    b->runAction(original->clone());
    ticks(15);
    EXPECT_EQ(a->position(), Vec2(10, 0));
    EXPECT_NEAR(b->position().x, 5, 1e-3);
    ticks(15);
    EXPECT_EQ(b->position(), Vec2(10, 0));
    // Both sequences call into the same counter, once each.
    EXPECT_EQ(calls, 2);
}

// An action has one target at a time. The second runAction is refused with a log message that
// points to clone(), and the first node keeps its move.
TEST_F(ActionLifecycle, AnActionAlreadyRunningIsNotRunTwice) {
    Node* a = Node::create();
    Node* b = Node::create();
    scene->addChild(a);
    scene->addChild(b);
    MoveTo* move = MoveTo::create(1, {10, 0});
    a->runAction(move);
    ScopedLogCapture log;
    b->runAction(move);
    EXPECT_EQ(b->numberOfRunningActions(), 0u);
    EXPECT_EQ(move->target(), a);
    EXPECT_TRUE(log.contains("clone"));
}

// An instant uses up no time, so repeating it until the frame's time is spent would never finish.
// One pass per frame is the rule.
TEST_F(ActionLifecycle, RepeatForeverOfAnInstantRunsOncePerFrame) {
    Node* node = Node::create();
    scene->addChild(node);
    int calls = 0;
    node->runAction(RepeatForever::create(CallFunc::create([&] { ++calls; })));
    ticks(7);
    EXPECT_EQ(calls, 7);
}

TEST_F(ActionLifecycle, ReplacingTheSceneStopsItsActions) {
    Node* node = Node::create();
    scene->addChild(node);
    // Keeps the node alive past its scene, for the count at the end.
    RefPtr<Node> hold(node);
    int calls = 0;
    // The delay is one frame long, so the counter goes up once per tick.
    node->runAction(RepeatForever::create(
        Sequence::make(DelayTime::create(kFrame), CallFunc::create([&] { ++calls; }))));
    ticks(3);
    EXPECT_EQ(calls, 3);
    director().replaceScene(Scene::create());
    ticks(1);  // the old scene still runs this tick, then is replaced
    EXPECT_EQ(calls, 4);
    ticks(3);
    EXPECT_EQ(calls, 4);
    // The replaced scene is cleaned up, not just left without ticks: the endless action is gone
    // from the node.
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
}

}  // namespace
