// Timers and per-frame updates, driven directly (no director), including changes made from
// inside callbacks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scheduler.h"
#include "support/NamedCase.h"

using namespace eng;

namespace {

// The nearest float to 1/60 is slightly above it, about 0.0166666675, so 30 of them add up to just
// over 0.5 and a half-second timer is due on frame 30, not 31.
constexpr float kFrame = 1.f / 60.f;

struct Target : Ref {
    static RefPtr<Target> make() {
        RefPtr<Target> t = makeAutoreleased<Target>();
        // Drops the pool's reference right away, leaving the returned RefPtr as the sole owner.
        // Tests about the last reference depend on this. The drain applies to the whole shared
        // pool, so other unheld objects in it are released too.
        AutoreleasePool::instance().drain();
        return t;
    }
    bool init() { return true; }
};

// Times are in seconds. A count of 0 sets no limit on the firings. expectedFrames numbers frames
// from 1 and repeats a number when the timer fires more than once in that frame.
struct TimerCase : testing_support::NamedCase {
    double interval;
    double delay;
    unsigned count;
    int frames;
    std::vector<int> expectedFrames;
};

class TimerFiring : public ::testing::TestWithParam<TimerCase> {};

TEST_P(TimerFiring, FiresOnTheFrameItsTimeIsReached) {
    const TimerCase& c = GetParam();
    Scheduler scheduler;
    RefPtr<Target> target = Target::make();
    std::vector<int> fired;
    int frame = 0;
    scheduler.schedule(
        target.get(), "t", [&](float) { fired.push_back(frame); }, c.interval, c.delay, c.count,
        false);
    // The callback captures frame by reference, so it must already hold the current number when
    // tick runs.
    for (frame = 1; frame <= c.frames; ++frame) {
        scheduler.tick(kFrame);
    }
    EXPECT_EQ(fired, c.expectedFrames);
}

// DelayThenInterval waits 0.5 s, 30 frames, then fires every 0.1 s, 6 frames, at 30, 36 and 42,
// and stops after its third. FasterThanTheFrameRate has 16.7 ms behind it after frame 1, enough
// for the firing at 10 ms, and 33.3 ms after frame 2, enough for those at 20 and 30 ms.
INSTANTIATE_TEST_SUITE_P(
    Table, TimerFiring,
    ::testing::Values(TimerCase{"EveryHalfSecond", 0.5, 0.5, 0, 95, {30, 60, 90}},
                      TimerCase{"OnceAfterAQuarter", 0, 0.25, 1, 60, {15}},
                      TimerCase{"EveryFrame", 0, 0, 0, 4, {1, 2, 3, 4}},
                      TimerCase{"DelayThenInterval", 0.1, 0.5, 3, 60, {30, 36, 42}},
                      // Shorter than a frame: catches up, 3 firings in 2 frames.
                      TimerCase{"FasterThanTheFrameRate", 0.01, 0.01, 0, 2, {1, 2, 2}},
                      TimerCase{
                          "ThirdOfASecondForASecond", 1.0 / 3.0, 1.0 / 3.0, 0, 60, {20, 40, 60}}),
    ::testing::PrintToStringParamName());

TEST(Scheduler, CallbackGetsTheTimeSinceItLastFired) {
    Scheduler scheduler;
    RefPtr<Target> target = Target::make();
    std::vector<float> dts;
    scheduler.schedule(
        target.get(), "t", [&](float dt) { dts.push_back(dt); }, 0.1, 0.1, 0, false);
    // Twelve frames are 0.2 s, so the timer fires on frames 6 and 12. Its argument is the 0.1 s
    // since the last firing, not the length of one frame.
    for (int i = 0; i < 12; ++i) {
        scheduler.tick(kFrame);
    }
    ASSERT_EQ(dts.size(), 2u);
    EXPECT_NEAR(dts[0], 0.1, 1e-5);
    EXPECT_NEAR(dts[1], 0.1, 1e-5);
}

TEST(Scheduler, PausedTargetsFreezeWhereTheyStand) {
    Scheduler scheduler;
    RefPtr<Target> a = Target::make();
    RefPtr<Target> b = Target::make();
    int aFires = 0, bUpdates = 0;
    scheduler.schedule(
        a.get(), "t", [&](float) { ++aFires; }, 0.5, 0.5, 0, false);
    scheduler.scheduleUpdate(
        b.get(), [&](float) { ++bUpdates; }, false);
    for (int i = 0; i < 20; ++i) {
        scheduler.tick(kFrame);
    }
    scheduler.pauseTarget(a.get());
    scheduler.pauseTarget(b.get());
    EXPECT_TRUE(scheduler.isTargetPaused(a.get()));
    // A hundred frames are well over a second, so a timer that went on counting while paused would
    // have fired several times.
    for (int i = 0; i < 100; ++i) {
        scheduler.tick(kFrame);
    }
    EXPECT_EQ(aFires, 0);
    EXPECT_EQ(bUpdates, 20);
    scheduler.resumeTarget(a.get());
    scheduler.resumeTarget(b.get());
    // The timer had 20 frames behind it when paused; nine more make 29, one short of its half
    // second.
    for (int i = 0; i < 9; ++i) {
        scheduler.tick(kFrame);
    }
    EXPECT_EQ(aFires, 0);
    scheduler.tick(kFrame);  // 20 + 10 running frames
    EXPECT_EQ(aFires, 1);
    EXPECT_EQ(bUpdates, 30);
}

TEST(Scheduler, ChangesFromInsideCallbacksAreSafe) {
    Scheduler scheduler;
    RefPtr<Target> self = Target::make();
    RefPtr<Target> other = Target::make();
    std::vector<std::string> calls;

    // A timer that unschedules itself on its second firing.
    int selfFires = 0;
    scheduler.schedule(
        self.get(), "self",
        [&](float) {
            calls.push_back("self");
            if (++selfFires == 2) {
                scheduler.unschedule(self.get(), "self");
            }
        },
        0, 0, 0, false);
    // An update that, on the first frame, adds a timer (first run next frame) and drops the
    // other target's update (already skipped this frame, since it comes later).
    bool added = false;
    scheduler.scheduleUpdate(
        self.get(),
        [&](float) {
            calls.push_back("update");
            if (!added) {
                added = true;
                scheduler.schedule(
                    self.get(), "late", [&](float) { calls.push_back("late"); }, 0, 0, 1, false);
                scheduler.unscheduleAll(other.get());
            }
        },
        false);
    scheduler.scheduleUpdate(
        other.get(), [&](float) { calls.push_back("other"); }, false);

    scheduler.tick(kFrame);
    scheduler.tick(kFrame);
    scheduler.tick(kFrame);
    // Updates run before timers within a tick, although the self timer was scheduled first. Tick 1
    // gives update and self, since late was added during the tick. Tick 2 gives update, self for
    // the second and last time, then late with its single firing. Tick 3 has just the update left.
    EXPECT_EQ(calls,
              (std::vector<std::string>{"update", "self", "update", "self", "late", "update"}));
    EXPECT_FALSE(scheduler.isScheduled(self.get(), "self"));
    EXPECT_FALSE(scheduler.isUpdateScheduled(other.get()));
}

TEST(Scheduler, CallbackMayDropTheLastReferenceToItsOwnTarget) {
    Scheduler scheduler;
    RefPtr<Target> target = Target::make();
    // A plain pointer that adds no reference, so the callback can still name the target without
    // keeping it alive.
    Target* raw = target.get();
    int fires = 0;
    scheduler.schedule(
        raw, "t",
        [&](float) {
            ++fires;
            scheduler.unscheduleAll(raw);
            target = nullptr;  // kept alive by the scheduler until the callback returns
        },
        0, 0, 0, false);
    scheduler.tick(kFrame);
    // A second tick shows that nothing of the dropped target is called again.
    scheduler.tick(kFrame);
    EXPECT_EQ(fires, 1);
}

TEST(Scheduler, SchedulingAKeyAgainReplacesTheTimer) {
    Scheduler scheduler;
    RefPtr<Target> target = Target::make();
    std::vector<std::string> calls;
    scheduler.schedule(
        target.get(), "k", [&](float) { calls.push_back("old"); }, 0.1, 0.1, 0, false);
    scheduler.schedule(
        target.get(), "k", [&](float) { calls.push_back("new"); }, 0.05, 0.05, 0, false);
    // Six frames are 0.1 s: the new timer fires on frames 3 and 6. The old one would have been due
    // on frame 6, so its absence shows it was replaced and not merely joined.
    for (int i = 0; i < 6; ++i) {
        scheduler.tick(kFrame);
    }
    EXPECT_EQ(calls, (std::vector<std::string>{"new", "new"}));
}

}  // namespace
