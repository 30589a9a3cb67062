// The mix rules, on sounds of constant value so every output sample can be worked out by hand:
// levels and pan, pitch and rate, the voice limit (the oldest gives way), the limiter's ceiling
// and recovery, and a looping track that plays its intro once.

#include "engine/audio/Mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/audio/MixLevels.h"

namespace {

using eng::Mixer;
using eng::Sound;
namespace mix = eng::mix;

constexpr int kRate = 1000;

std::shared_ptr<const Sound> constant(float value, size_t frames, int rate = kRate) {
    auto s = std::make_shared<Sound>();
    s->rate = rate;
    s->samples.assign(frames, value);
    return s;
}

std::vector<float> render(Mixer& mixer, size_t frames) {
    std::vector<float> out(2 * frames);
    mixer.render(out.data(), frames);
    return out;
}

TEST(Mixer, EffectsAndMusicSitAtTheirLevelsAndPanKeepsThePower) {
    struct Case {
        float pan;
        float gain;
        float left;
        float right;
    };
    const float side = float(mix::kEffectLevel * std::sqrt(2.0));
    const Case cases[] = {
        {0.f, 1.f, mix::kEffectLevel, mix::kEffectLevel},
        {0.f, 0.5f, mix::kEffectLevel / 2, mix::kEffectLevel / 2},
        {-1.f, 1.f, side, 0.f},
        {1.f, 1.f, 0.f, side},
        {7.f, 1.f, 0.f, side},                             // out of range: clamped
        {NAN, NAN, mix::kEffectLevel, mix::kEffectLevel},  // centred at full gain
    };
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        mixer.play(constant(0.2f, 10), "a", 1.f, c.pan, c.gain);
        const auto out = render(mixer, 1);
        EXPECT_NEAR(out[0], 0.2f * c.left, 1e-5f) << c.pan;
        EXPECT_NEAR(out[1], 0.2f * c.right, 1e-5f) << c.pan;
        // Equal power: left^2 + right^2 is the same wherever the sound is.
        const float gain = std::isnan(c.gain) ? 1.f : c.gain;
        EXPECT_NEAR(c.left * c.left + c.right * c.right,
                    2 * mix::kEffectLevel * mix::kEffectLevel * gain * gain, 1e-5f);
    }
    Mixer music(kRate);
    music.playMusic(constant(0.2f, 10), true);
    const auto out = render(music, 1);
    EXPECT_NEAR(out[0], 0.2f * mix::kMusicLevel, 1e-6f);
    EXPECT_NEAR(out[1], 0.2f * mix::kMusicLevel, 1e-6f);
}

TEST(Mixer, PitchAndTheSoundsOwnRateSetHowLongItPlays) {
    struct Case {
        int rate;
        float pitch;
        size_t heardFrames;
    };
    // 100 frames of sound: at its own rate and pitch 1, 100 output frames.
    const Case cases[] = {{kRate, 1.f, 100},
                          {kRate, 2.f, 50},
                          {kRate, 0.5f, 200},
                          {kRate / 2, 1.f, 200},
                          {kRate * 2, 1.f, 50}};
    for (const Case& c : cases) {
        Mixer mixer(kRate);
        mixer.play(constant(0.2f, 100, c.rate), "a", c.pitch, 0.f, 1.f);
        const auto out = render(mixer, 400);
        size_t heard = 0;
        for (size_t i = 0; i < 400; ++i) {
            heard += out[2 * i] != 0.f ? 1 : 0;
        }
        EXPECT_NEAR(double(heard), double(c.heardFrames), 1.0) << c.rate << " " << c.pitch;
        EXPECT_EQ(mixer.voiceCount(), 0u) << "a finished voice is dropped";
    }
}

TEST(Mixer, AtMostThreeCopiesOfOneSoundAndTheOldestGivesWay) {
    Mixer mixer(kRate);
    // Five plays of one file, each a different level so the survivors can be told apart.
    const float values[] = {0.01f, 0.02f, 0.04f, 0.08f, 0.16f};
    for (float v : values) {
        mixer.play(constant(v, 100), "laser", 1.f, 0.f, 1.f);
    }
    mixer.play(constant(0.001f, 100), "other", 1.f, 0.f, 1.f);
    EXPECT_EQ(mixer.voicesOf("laser"), mix::kVoicesPerEffect);
    EXPECT_EQ(mixer.voicesOf("other"), 1);
    EXPECT_EQ(mixer.mostVoicesOfOneSound(), mix::kVoicesPerEffect);
    const auto out = render(mixer, 1);
    EXPECT_NEAR(out[0], (0.04f + 0.08f + 0.16f + 0.001f) * mix::kEffectLevel, 1e-5f);
    mixer.stopEffects();
    EXPECT_EQ(mixer.voiceCount(), 0u);
}

TEST(Mixer, TheLimiterHoldsAnySumUnderTheCeilingAndLetsGoAfterwards) {
    Mixer mixer(kRate);
    for (int i = 0; i < 12; ++i) {
        mixer.play(constant(1.f, 50), "boom" + std::to_string(i), 1.f, (i % 3) - 1.f, 1.f);
    }
    mixer.playMusic(constant(1.f, 100000), true);
    const auto loud = render(mixer, 50);
    const float peak = *std::max_element(
        loud.begin(), loud.end(), [](float a, float b) { return std::fabs(a) < std::fabs(b); });
    EXPECT_LE(std::fabs(peak), mix::kCeiling + 1e-6f);
    EXPECT_GT(std::fabs(peak), mix::kCeiling * 0.99f) << "cut to the ceiling, not below";
    // The effects are over: after a few release times the music comes back at its own level.
    const auto after = render(mixer, size_t(6 * mix::kLimiterRelease * kRate));
    EXPECT_NEAR(after[after.size() - 2], mix::kMusicLevel, 0.01f);
}

TEST(Mixer, ALoopingTrackPlaysItsIntroOnceThenLoops) {
    // Frames 0-3 the intro, 4-7 the loop; the values name the frames.
    auto track = std::make_shared<Sound>();
    track->rate = kRate;
    track->samples = {0.01f, 0.02f, 0.03f, 0.04f, 0.05f, 0.06f, 0.07f, 0.08f};
    track->loopStart = 4;
    Mixer mixer(kRate);
    mixer.playMusic(track, true);
    const auto out = render(mixer, 16);
    const int expected[] = {1, 2, 3, 4, 5, 6, 7, 8, 5, 6, 7, 8, 5, 6, 7, 8};
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(std::lround(out[2 * i] / mix::kMusicLevel * 100.f), expected[i]) << i;
    }
    EXPECT_TRUE(mixer.isMusicPlaying());

    Mixer once(kRate);
    once.playMusic(track, false);
    render(once, 16);
    EXPECT_FALSE(once.isMusicPlaying()) << "a track that does not loop ends";
}

}  // namespace
