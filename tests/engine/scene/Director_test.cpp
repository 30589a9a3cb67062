// The frame loop: scene replacement timing, application events, stopping the loop and purge.

#include <gtest/gtest.h>

#include <vector>

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/input/TouchButton.h"
#include "engine/platform/Platform.h"
#include "support/EngineFixture.h"
#include "support/TrackedNode.h"

using namespace eng;
using testing_support::TrackedNode;

namespace {

class DirectorTest : public testing_support::EngineFixture {};

// Covers the hand-over order: the request comes in mid-tick, the old scene stays current for the
// rest of that tick, and the old content is destroyed by the time the frame is over.
TEST_F(DirectorTest, ReplacementTakesOverAtTheEndOfTheTickAndTheOldSceneIsReleased) {
    bool oldContentGone = false;
    TrackedNode* oldContent = TrackedNode::create("old", &oldContentGone);
    scene->addChild(oldContent);
    oldContent->scheduleUpdate();
    Scene* oldScene = scene;
    scene = nullptr;  // the director holds the only reference from now on

    Scene* next = Scene::create();
    // Starts as true so that the later EXPECT_FALSE also proves the call-back ran; a call-back
    // that never fired would leave it true and fail the test.
    bool nextSeenRunningInTick = true;
    // Asked from inside a call-back: the old scene finishes its tick first.
    oldContent->runAction(CallFunc::create([&] {
        director().replaceScene(next);
        nextSeenRunningInTick = director().runningScene() == next;
    }));
    frames(1);
    EXPECT_FALSE(nextSeenRunningInTick);
    EXPECT_EQ(director().runningScene(), next);
    EXPECT_TRUE(next->isRunning());
    EXPECT_TRUE(oldContentGone) << "old scene released once the frame's pool drained";
    (void)oldScene;
    EXPECT_EQ(director().pendingScene(), nullptr);
}

// Destruction cannot be what stops the old scene here, because the local reference keeps it alive.
// Actions and updates must therefore be taken away by the replacement itself.
TEST_F(DirectorTest, OldSceneGetsExitAndCleanupEvenIfSomeoneStillHoldsIt) {
    RefPtr<Scene> old = scene;
    TrackedNode* node = TrackedNode::create();
    old->addChild(node);
    node->scheduleUpdate();
    int repeats = 0;
    // The action repeats without end, so nothing but the cleanup can stop the counter. With a
    // delay of one frame it counts once per frame.
    node->runAction(RepeatForever::create(
        Sequence::make(DelayTime::create(kFrame), CallFunc::create([&] { ++repeats; }))));
    frames(2);
    director().replaceScene(Scene::create());
    frames(1);
    EXPECT_FALSE(old->isRunning());
    EXPECT_EQ(node->numberOfRunningActions(), 0u);
    EXPECT_FALSE(node->isUpdateScheduled());
    // Snapshot taken after the swap; the three further frames must not add to it.
    const int updates = node->updates;
    frames(3);
    EXPECT_EQ(node->updates, updates);
    // Two ordinary frames plus the one in which the swap happens make 3, which shows that the old
    // scene still gets its full tick in the replacing frame. The three later frames add nothing.
    EXPECT_EQ(repeats, 3);
}

TEST_F(DirectorTest, ReplacingBetweenFramesWaitsForTheNextTick) {
    Scene* next = Scene::create();
    director().replaceScene(next);
    EXPECT_EQ(director().runningScene(), scene.get());
    EXPECT_EQ(director().pendingScene(), next);
    frames(1);
    EXPECT_EQ(director().runningScene(), next);
}

TEST_F(DirectorTest, ReplacingFromAButtonPressIsSafe) {
    TouchButton* button = TouchButton::create(box({100, 40}));
    button->setPosition(200, 100);
    scene->addChild(button);
    Scene* next = Scene::create();
    int presses = 0;
    // The handler destroys its own surroundings: it detaches the button that is calling it and
    // then asks for another scene. Both must be survivable while the button is still on the call
    // stack.
    button->onTouchUpInside([&](TouchButton* b) {
        ++presses;
        b->removeFromParent();
        director().replaceScene(next);
    });
    // Drops the fixture's handle, so the test does not keep the old scene and its button alive by
    // accident.
    scene = nullptr;
    backend.tap({200, 100});
    frames(2);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(director().runningScene(), next);
}

TEST_F(DirectorTest, LifecycleEventsReachTheHandlerAndStoppedLoopDoesNoFrames) {
    std::vector<LifecycleEvent> seen;
    director().setLifecycleHandler([&](LifecycleEvent e) {
        seen.push_back(e);
        // What the application does: stop or restart the frame loop.
        if (e == LifecycleEvent::Background) {
            director().stopAnimation();
        } else if (e == LifecycleEvent::Foreground) {
            director().startAnimation();
        }
    });
    frames(2);
    EXPECT_EQ(director().frameCount(), 2u);
    EXPECT_EQ(backend.presents(), 2);

    backend.appEvent(InputEvent::Kind::Background);
    // The Background event is delivered in the first of these five passes, and the handler stops
    // the loop there. Since the count stays at 2, even the pass that delivers the event neither
    // counts as a frame nor presents.
    frames(5);
    EXPECT_FALSE(director().isAnimating());
    EXPECT_EQ(director().frameCount(), 2u);
    EXPECT_EQ(backend.presents(), 2);

    backend.appEvent(InputEvent::Kind::Foreground);
    frames(1);  // events are still watched while stopped; the loop restarts next frame
    frames(1);
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(director().frameCount(), 3u);

    EXPECT_FALSE(director().isEnding());
    backend.appEvent(InputEvent::Kind::Quit);
    frames(1);
    // The handler merely records Quit, so isEnding turns true without any help from the
    // application.
    EXPECT_TRUE(director().isEnding());
    EXPECT_EQ(seen,
              (std::vector<LifecycleEvent>{LifecycleEvent::Background, LifecycleEvent::Foreground,
                                           LifecycleEvent::Quit}));
}

TEST_F(DirectorTest, SceneIsTheVisibleSizeAndPresentsWhatItDraws) {
    EXPECT_EQ(director().visibleSize(), (Size{480, 320}));
    EXPECT_EQ(scene->contentSize(), (Size{480, 320}));
    director().setClearColor({1, 2, 3, 255});
    EXPECT_EQ(director().clearColor(), (Color4B{1, 2, 3, 255}));
    frames(1);
    EXPECT_EQ(backend.presents(), 1);
    // An empty scene draws no quads, yet the frame is still presented.
    EXPECT_EQ(backend.lastQuadCount(), 0u);
}

TEST_F(DirectorTest, AfterAResizeTheRunningSceneIsDrawnAsLaidOutUntilANewSceneRuns) {
    frames(1);
    EXPECT_EQ(backend.drawnSize(), (Size{480, 320}));
    backend.resize({600, 400});
    frames(1);
    EXPECT_EQ(backend.drawnSize(), (Size{480, 320}));
    // This scene is created after the resize has been processed, so it takes the new size. The
    // first of the two frames performs the swap and the second is sure to draw the new scene.
    director().replaceScene(Scene::create());
    frames(2);
    EXPECT_EQ(director().runningScene()->contentSize(), (Size{600, 400}));
    EXPECT_EQ(backend.drawnSize(), (Size{600, 400}));
}

// Sets up one of each thing purge has to undo: a running scene with an endless action, a pending
// scene, a lifecycle handler and a stopped loop.
TEST_F(DirectorTest, PurgeEndsEverythingAndLeavesAFreshDirector) {
    bool gone = false;
    TrackedNode* node = TrackedNode::create("n", &gone);
    scene->addChild(node);
    node->runAction(RepeatForever::create(DelayTime::create(1)));
    director().replaceScene(Scene::create());
    // Without this the fixture's reference would keep the scene and its node alive, and gone could
    // not become true.
    scene = nullptr;
    director().setLifecycleHandler([](LifecycleEvent) {});
    director().stopAnimation();
    director().purge();
    EXPECT_TRUE(gone);
    EXPECT_EQ(director().runningScene(), nullptr);
    EXPECT_EQ(director().pendingScene(), nullptr);
    // The backend is not the director's: whoever installed it takes it down after the caches.
    EXPECT_EQ(Platform::backend(), &backend);
    // The loop was stopped just before the purge, so this shows the flag going back to its
    // starting value.
    EXPECT_TRUE(director().isAnimating());
    EXPECT_EQ(director().frameCount(), 0u);
    EXPECT_EQ(AutoreleasePool::instance().size(), 0u);
    // Usable again without a backend.
    Platform::setBackend(nullptr);
    EXPECT_EQ(director().visibleSize(), Size{});
    director().runWithScene(Scene::create());
    // Calls the loop directly for one frame, now that no backend is installed to drive it.
    director().mainLoop(kFrame);
    EXPECT_EQ(director().frameCount(), 1u);
}

}  // namespace
