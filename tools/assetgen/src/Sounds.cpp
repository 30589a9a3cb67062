#include <algorithm>
#include <cmath>
#include <string>

#include "Art.h"
#include "Font.h"
#include "Synth.h"

namespace ag {

void buildFont(AssetSet& set) {
    set.add(kFontPage, fontPage()).note = "font page: white glyphs, 10-px cells";
}

namespace {

// 22.05 kHz mono: the synth's brightest parts (noise hats, laser harmonics) sit under 10 kHz,
// and half the rate keeps the whole sound set small for the browser's download.
constexpr int kRate = 22050;

// How loud each family is heard (RMS of its loudest 100 ms). Every level of a turret gets its
// family's figure, so an upgrade sounds brighter, never quieter; the refused-action thud sits
// well under the shots.
constexpr float kShotLoudness = 0.2f;
constexpr float kBigExplosionLoudness = 0.26f;
constexpr float kSmallExplosionLoudness = 0.16f;
constexpr float kClickLoudness = 0.1f;
constexpr float kThudLoudness = 0.06f;
// -1.4 dBFS: under the -1 dBFS the files promise, with room for the encoder's ripple.
constexpr float kPeakCeiling = 0.85f;

// Every effect ends here: no DC, the silent end trimmed, 5 ms fades, and its family's loudness
// (held under the peak ceiling).
Buffer finish(Buffer b, float targetLoudness) {
    removeDc(b, kRate);
    trimTail(b, kRate, -60.f, 0.02f);
    fadeEnds(b, kRate, 0.005f);
    const float loud = loudness(b, kRate);
    const float peak = peakOf(b);
    if (loud > 0 && peak > 0) {
        const float gain = std::min(targetLoudness / loud, kPeakCeiling / peak);
        for (float& v : b)
            v *= gain;
    }
    return b;
}

// Laser: a falling zap. Higher levels start brighter and add a second, detuned voice; the
// second variant is pitched a little lower so repeated shots do not drone.
Buffer laser(int level, int variant) {
    Synth s(kRate);
    float dur = 0.14f + 0.02f * level;
    Buffer b = s.make(dur + 0.08f);  // room for the delayed second voice of levels 4 and 5
    float top = 1500.f + 250.f * level - (variant == 2 ? 180.f : 0.f);
    Tone t;
    t.wave = level >= 3 ? Wave::Saw : Wave::Square;
    t.duty = 0.25f + 0.05f * (level % 3);
    t.f0 = top;
    t.f1 = top * 0.18f;
    t.amp = 0.5f;
    t.env = {0.002f, 0.04f + 0.005f * level, 0.04f};
    s.add(b, 0, dur, t);
    if (level >= 2) {
        Tone u = t;
        u.wave = Wave::Square;
        u.f0 *= 1.012f;
        u.f1 *= 1.012f;
        u.amp = 0.25f + 0.04f * level;
        s.add(b, level >= 4 ? 0.025f : 0.0f, dur, u);
    }
    if (level == 5) {
        Tone sub = t;
        sub.wave = Wave::Triangle;
        sub.f0 = top / 4;
        sub.f1 = top / 12;
        sub.amp = 0.4f;
        s.add(b, 0, dur, sub);
    }
    return finish(b, kShotLoudness);
}

// Plasma: a low rising "thoom" with a bubbling vibrato; heavier and longer with level.
Buffer plasma(int level) {
    Synth s(kRate);
    float dur = 0.28f + 0.06f * level;
    Buffer b = s.make(dur + 0.05f);
    Tone body;
    body.wave = Wave::Triangle;
    body.f0 = 70.f - 6.f * level;
    body.f1 = 220.f + 30.f * level;
    body.amp = 0.7f;
    body.vibratoHz = 18;
    body.vibratoDepth = 0.06f;
    body.env = {0.01f, 0.12f + 0.02f * level, 0.05f};
    s.add(b, 0, dur, body);
    Tone buzz = body;
    buzz.wave = Wave::Square;
    buzz.duty = 0.5f;
    buzz.f0 *= 2;
    buzz.f1 *= 2;
    buzz.amp = 0.12f + 0.03f * level;
    s.add(b, 0, dur, buzz);
    Tone hiss;
    hiss.wave = Wave::Noise;
    hiss.amp = 0.15f;
    hiss.lowpass = 3000;
    hiss.lowpassEnd = 600;
    hiss.env = {0.002f, 0.04f, 0.02f};
    hiss.seed = 40 + level;
    s.add(b, 0, 0.12f, hiss);
    return finish(b, kShotLoudness);
}

// Rocket: a thump, then a noise whoosh whose filter opens as the rocket leaves.
Buffer rocket(int level) {
    Synth s(kRate);
    float dur = 0.45f + 0.07f * level;
    Buffer b = s.make(dur + 0.05f);
    Tone thump;
    thump.wave = Wave::Sine;
    thump.f0 = 160;
    thump.f1 = 45;
    thump.amp = 0.8f;
    thump.env = {0.002f, 0.04f + 0.01f * level, 0.02f};
    s.add(b, 0, 0.18f, thump);
    Tone whoosh;
    whoosh.wave = Wave::Noise;
    whoosh.amp = 0.6f;
    whoosh.lowpass = 300;
    whoosh.lowpassEnd = 2200.f + 300.f * level;
    whoosh.env = {0.06f, 0.12f + 0.03f * level, 0.12f};
    whoosh.seed = 70 + level;
    s.add(b, 0.01f, dur, whoosh);
    return finish(b, kShotLoudness);
}

// Explosions: low noise with a falling filter over a pitch-dropping sine; the small ones are
// short bursts whose pitch is set by the noise sample rate.
Buffer bigExplosion(int variant) {
    Synth s(kRate);
    float dur = 1.4f + 0.3f * variant;
    Buffer b = s.make(dur + 0.05f);
    Tone rumble;
    rumble.wave = Wave::Noise;
    rumble.amp = 1.0f;
    rumble.lowpass = 2400;
    rumble.lowpassEnd = 160;
    rumble.crush = variant == 1 ? 9000.f : 6000.f;
    rumble.env = {0.004f, 0.28f + 0.05f * variant, 0.3f};
    rumble.seed = 900 + variant;
    s.add(b, 0, dur, rumble);
    Tone boom;
    boom.wave = Wave::Sine;
    boom.f0 = 110.f - 15.f * variant;
    boom.f1 = 30;
    boom.amp = 0.9f;
    boom.env = {0.003f, 0.2f, 0.1f};
    s.add(b, 0, 0.6f, boom);
    return finish(b, kBigExplosionLoudness);
}

Buffer smallExplosion(int variant) {
    Synth s(kRate);
    float dur = 0.2f + 0.03f * variant;
    Buffer b = s.make(dur + 0.02f);
    Tone burst;
    burst.wave = Wave::Noise;
    burst.amp = 1.0f;
    burst.crush = 11000.f - 2000.f * variant;
    burst.lowpass = 5000.f - 700.f * variant;
    burst.lowpassEnd = 700;
    burst.env = {0.002f, 0.05f, 0.03f};
    burst.seed = 300 + variant;
    s.add(b, 0, dur, burst);
    return finish(b, kSmallExplosionLoudness);
}

Buffer click() {
    Synth s(kRate);
    Buffer b = s.make(0.07f);
    Tone t;
    t.wave = Wave::Square;
    t.duty = 0.25f;
    t.f0 = 1400;
    t.f1 = 900;
    t.amp = 0.5f;
    t.env = {0.001f, 0.012f, 0.01f};
    s.add(b, 0, 0.06f, t);
    return finish(b, kClickLoudness);
}

// A refused action: two soft low thuds, falling, rounded off by a low-pass; no buzz.
Buffer badAction() {
    Synth s(kRate);
    Buffer b = s.make(0.3f);
    Tone t;
    t.wave = Wave::Triangle;
    t.amp = 0.6f;
    t.lowpass = 600;
    t.env = {0.006f, 0.04f, 0.03f};
    t.f0 = 170;
    t.f1 = 110;
    s.add(b, 0, 0.11f, t);
    t.f0 = 130;
    t.f1 = 80;
    t.amp = 0.5f;
    s.add(b, 0.13f, 0.13f, t);
    return finish(b, kThudLoudness);
}

}  // namespace

void buildSounds(AssetSet& set) {
    set.addSound("sound/btn_onPress_2.ogg", click(), "button press");
    set.addSound("sound/bad_action.ogg", badAction(), "refused action");
    // Variants count from 1 in the formulas as well as in the file names, so renumbering the files
    // would change how they sound.
    for (int v = 1; v <= 2; ++v)
        set.addSound("sound/exp_1_" + std::to_string(v) + ".ogg", bigExplosion(v), "big explosion");
    for (int v = 1; v <= 4; ++v)
        set.addSound("sound/small_exp_1_" + std::to_string(v) + ".ogg", smallExplosion(v),
                     "small explosion");
    for (int level = 1; level <= 5; ++level)
        for (int v = 1; v <= 2; ++v)
            set.addSound("sound/laser_" + std::to_string(level) + "_" + std::to_string(v) + ".ogg",
                         laser(level, v), "laser shot, level " + std::to_string(level));
    for (int level = 1; level <= 5; ++level)
        set.addSound("sound/plasma_" + std::to_string(level) + ".ogg", plasma(level),
                     "plasma shot, level " + std::to_string(level));
    for (int level = 1; level <= 5; ++level)
        set.addSound("sound/rocket_" + std::to_string(level) + ".ogg", rocket(level),
                     "rocket launch, level " + std::to_string(level));
    // Covers every sound in the set at this point, including those added by other builders before
    // this call.
    for (auto& s : set.sounds())
        s.rate = kRate;
}

}  // namespace ag
