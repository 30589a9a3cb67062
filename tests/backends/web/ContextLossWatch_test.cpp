// What a lost WebGL context means frame by frame: unseen while short, said on the page and the
// game stopped once it lasts, over as soon as the context is back.
#include "backends/web/ContextLossWatch.h"

#include <gtest/gtest.h>

#include <vector>

using eng::ContextLossWatch;
using State = ContextLossWatch::State;

namespace {

struct Frame {
    bool lost;
    double now;
    State expected;
};

struct Case {
    const char* name;
    std::vector<Frame> frames;
};

constexpr double kWait = ContextLossWatch::kPatienceSeconds;

}  // namespace

TEST(ContextLossWatch, FollowsTheLossFrameByFrame) {
    const std::vector<Case> cases = {
        {"drawing stays drawing", {{false, 0, State::Drawing}, {false, 100, State::Drawing}}},
        {"a short loss never stalls",
         {{false, 0, State::Drawing},
          {true, 1, State::Lost},
          {true, 1 + kWait - 0.01, State::Lost},
          {false, 1 + kWait, State::Drawing}}},
        // The time counts from the first lost frame, not from the last drawn one.
        {"stalls once the wait is over",
         {{false, 0, State::Drawing},
          {true, 10, State::Lost},
          {true, 10 + kWait, State::Stalled},
          {true, 500, State::Stalled},
          {false, 501, State::Drawing}}},
        {"a second loss waits its own time",
         {{true, 0, State::Lost},
          {true, kWait, State::Stalled},
          {false, 20, State::Drawing},
          {true, 21, State::Lost},
          {true, 21 + kWait - 0.01, State::Lost},
          {true, 21 + kWait, State::Stalled}}},
    };
    for (const Case& c : cases) {
        ContextLossWatch watch;
        for (size_t i = 0; i < c.frames.size(); ++i) {
            const Frame& f = c.frames[i];
            EXPECT_EQ(watch.update(f.lost, f.now), f.expected) << c.name << ", frame " << i;
            EXPECT_EQ(watch.state(), f.expected) << c.name << ", frame " << i;
        }
    }
}

TEST(ContextLossWatch, APageShownAgainGivesTheLossItsFullTime) {
    // Lost just before the page went hidden; no frames came while it was, so the first frame
    // back must not count the hidden time against the browser.
    ContextLossWatch watch;
    EXPECT_EQ(watch.update(true, 1), State::Lost);
    watch.restartPatience(60);
    EXPECT_EQ(watch.update(true, 60 + kWait - 0.01), State::Lost);
    EXPECT_EQ(watch.update(true, 60 + kWait), State::Stalled);

    // A stalled loss stays stalled: the notice does not blink away for another wait.
    watch.restartPatience(100);
    EXPECT_EQ(watch.update(true, 100.5), State::Stalled);
}
