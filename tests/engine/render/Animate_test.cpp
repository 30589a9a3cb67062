/*
 * Pins down, tick by tick, which picture an animated sprite shows. The fixture cuts a 40 x 10
 * texture into four frames and starts the sprite on the last one, which the animation never uses,
 * so index 3 in a recording means the original picture. Tests start an action, let record()
 * advance the scene at 60 ticks a second, and compare the result with a run-length list expanded
 * by runs().
 */
#include "engine/actions/Animate.h"

#include <gtest/gtest.h>

#include "engine/actions/RepeatForever.h"
#include "engine/render/MediaTestSupport.h"
#include "engine/render/Sprite.h"

namespace {

class AnimateTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Texture* sheet = media_test::whiteTexture(40, 10);
        for (int i = 0; i < 4; ++i) {
            frames.emplace_back(eng::SpriteFrame::create(sheet, eng::Rect(10.f * i, 0, 10, 10)));
        }
        sprite = eng::Sprite::createWithSpriteFrame(frames[3].get());
        world.scene()->addChild(sprite.get());
    }

    // Three frames (0, 1, 2) of 0.1 s each.
    eng::Animation* threeFrames(unsigned loops = 1) {
        return eng::Animation::create({frames[0].get(), frames[1].get(), frames[2].get()}, 0.1f,
                                      loops);
    }

    // The frame shown after each of `ticks` frames, as an index into `frames`.
    std::vector<int> record(int ticks) {
        std::vector<int> shown;
        for (int t = 0; t < ticks; ++t) {
            world.tick();
            int index = -1;
            for (size_t i = 0; i < frames.size(); ++i) {
                if (sprite->isFrameDisplayed(frames[i].get())) {
                    index = static_cast<int>(i);
                }
            }
            shown.push_back(index);
        }
        return shown;
    }

    // Expands (value, count) pairs: {{0, 2}, {1, 3}} becomes 0, 0, 1, 1, 1.
    static std::vector<int> runs(std::initializer_list<std::pair<int, int>> spans) {
        std::vector<int> out;
        for (auto [value, count] : spans) {
            out.insert(out.end(), static_cast<size_t>(count), value);
        }
        return out;
    }

    // Declared first so that it is destroyed last: the sprite and the frames are released before
    // the director is purged.
    media_test::RunningScene world;
    std::vector<eng::RefPtr<eng::SpriteFrame>> frames;
    eng::RefPtr<eng::Sprite> sprite;
};

TEST_F(AnimateTest, FramesSwitchOnTheFrameTheirTimeIsReached) {
    sprite->runAction(eng::Animate::create(threeFrames()));
    // Ticks 1-5 show frame 0, the 6th tick (0.1 s) frame 1, the 12th frame 2; the 18th
    // (0.3 s) ends the action on the last frame.
    EXPECT_EQ(record(20), runs({{0, 5}, {1, 6}, {2, 9}}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);
}

TEST_F(AnimateTest, EndsOnItsDurationAndCanRestoreTheOriginalFrame) {
    eng::Animation* animation = threeFrames();
    animation->setRestoreOriginalFrame(true);
    sprite->runAction(eng::Animate::create(animation));
    const auto shown = record(19);
    // The first 17 ticks (5 + 6 + 6) match the plain animation; index 17 is the 18th tick, where
    // 0.3 s is reached.
    EXPECT_EQ(std::vector<int>(shown.begin(), shown.begin() + 17), runs({{0, 5}, {1, 6}, {2, 6}}));
    EXPECT_EQ(shown[17], 3);  // back to the original on the frame the action ends
    EXPECT_EQ(shown[18], 3);
}

TEST_F(AnimateTest, LoopsAndRepeatsKeepTheCadence) {
    sprite->runAction(eng::Animate::create(threeFrames(2)));
    // Two loops last 0.6 s, which is 36 ticks. The last run is 7 long because tick 36 ends the
    // action and leaves frame 2 showing.
    EXPECT_EQ(record(36), runs({{0, 5}, {1, 6}, {2, 6}, {0, 6}, {1, 6}, {2, 7}}));
    EXPECT_EQ(sprite->numberOfRunningActions(), 0u);

    sprite->runAction(eng::RepeatForever::create(eng::Animate::create(threeFrames())));
    // Here tick 36 already belongs to the third pass, so frame 0 is back instead of a seventh tick
    // of frame 2.
    EXPECT_EQ(record(36), runs({{0, 5}, {1, 6}, {2, 6}, {0, 6}, {1, 6}, {2, 6}, {0, 1}}));
}

TEST_F(AnimateTest, PausingTheSpriteHoldsTheFrame) {
    sprite->runAction(eng::Animate::create(threeFrames()));
    // Seven ticks are five of frame 0 and two of frame 1. Frame 1 therefore has four of its six
    // ticks left after the pause, and the 30 paused ticks must not count towards them.
    record(7);
    sprite->pause();
    EXPECT_EQ(record(30), runs({{1, 30}}));
    sprite->resume();
    EXPECT_EQ(record(12), runs({{1, 4}, {2, 8}}));
}

}  // namespace
