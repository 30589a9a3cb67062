/*
 * Synthesises the game's sound effects and also registers the font page image. Each effect
 * function makes a buffer a little longer than its main tone, layers one or more tones in it and
 * passes it to finish() for its final level. Level and variant numbers feed straight into pitch,
 * length and filter formulas, so a family of files comes from one function. buildSounds runs
 * through those numbers, names the files after them and sets the sample rate at the end.
 */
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

constexpr int kRate = 22050;

// The peak given here decides how loud an effect is next to the others; the amp values in the
// callers only balance the layers within one sound.
Buffer finish(Buffer b, float peak = 0.8f) {
    normalise(b, peak);
    return b;
}

// Laser: a falling zap. Higher levels start brighter and add a second, detuned voice; the
// second variant is pitched a little lower so repeated shots do not drone.
Buffer laser(int level, int variant) {
    Synth s(kRate);
    float dur = 0.14f + 0.02f * level;
    Buffer b = s.make(dur + 0.02f);
    // Level 1 starts at 1750 Hz, or 1570 for variant 2, and level 5 at 2750. The end pitch is a
    // fixed share of the start, so each shot falls by the same interval.
    float top = 1500.f + 250.f * level - (variant == 2 ? 180.f : 0.f);
    Tone t;
    t.wave = level >= 3 ? Wave::Saw : Wave::Square;
    // Still needed from level 3 up, where this voice is a saw: the second voice copies the duty
    // and switches back to a square.
    t.duty = 0.25f + 0.05f * (level % 3);
    t.f0 = top;
    t.f1 = top * 0.18f;
    t.amp = 0.5f;
    t.env = {0.002f, 0.05f + 0.01f * level, 0.02f};
    s.add(b, 0, dur, t);
    if (level >= 2) {
        Tone u = t;
        u.wave = Wave::Square;
        // Both ends are raised by the same 1.2%, so the two voices stay equally detuned, and beat
        // against each other, for the whole fall.
        u.f0 *= 1.012f;
        u.f1 *= 1.012f;
        u.amp = 0.25f + 0.04f * level;
        s.add(b, level >= 4 ? 0.025f : 0.0f, dur, u);
    }
    if (level == 5) {
        Tone sub = t;
        sub.wave = Wave::Triangle;
        // A quarter of the main pitch is two octaves down: 687.5 Hz for variant 1.
        sub.f0 = top / 4;
        sub.f1 = top / 12;
        sub.amp = 0.4f;
        s.add(b, 0, dur, sub);
    }
    return finish(b, 0.42f + 0.05f * level);
}

// Plasma: a low rising "thoom" with a bubbling vibrato; heavier and longer with level.
Buffer plasma(int level) {
    Synth s(kRate);
    float dur = 0.28f + 0.06f * level;
    Buffer b = s.make(dur + 0.02f);
    Tone body;
    body.wave = Wave::Triangle;
    // Higher levels start lower and end higher: 64 to 250 Hz at level 1, 40 to 370 Hz at level 5.
    body.f0 = 70.f - 6.f * level;
    body.f1 = 220.f + 30.f * level;
    body.amp = 0.7f;
    body.vibratoHz = 18;
    body.vibratoDepth = 0.06f;
    body.env = {0.01f, 0.12f + 0.02f * level, 0.05f};
    s.add(b, 0, dur, body);
    // Copying the body keeps its vibrato and envelope, and doubling both frequencies holds this
    // layer exactly one octave above it.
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
    // The hiss covers just the first 0.12 s, giving the low body a clear start.
    s.add(b, 0, 0.12f, hiss);
    return finish(b, 0.45f + 0.05f * level);
}

// Rocket: a thump, then a noise whoosh whose filter opens as the rocket leaves.
Buffer rocket(int level) {
    Synth s(kRate);
    float dur = 0.45f + 0.07f * level;
    Buffer b = s.make(dur + 0.02f);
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
    // The filter ends at 2500 at level 1 and 3700 at level 5, so stronger rockets finish brighter.
    whoosh.lowpassEnd = 2200.f + 300.f * level;
    whoosh.env = {0.06f, 0.12f + 0.03f * level, 0.12f};
    whoosh.seed = 70 + level;
    // The late start still fits, because the whoosh ends at dur + 0.01 and the buffer lasts dur +
    // 0.02.
    s.add(b, 0.01f, dur, whoosh);
    return finish(b, 0.45f + 0.05f * level);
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
    // The boom ends after 0.6 s, and the rumble alone carries the rest of the 1.7 or 2.0 seconds.
    s.add(b, 0, 0.6f, boom);
    return finish(b, 0.9f);
}

Buffer smallExplosion(int variant) {
    Synth s(kRate);
    float dur = 0.2f + 0.03f * variant;
    Buffer b = s.make(dur + 0.02f);
    Tone burst;
    burst.wave = Wave::Noise;
    burst.amp = 1.0f;
    // Variants 1 to 4 give 9000 down to 3000. From variant 6 on this would be negative, so the
    // formula needs changing before many more are added.
    burst.crush = 11000.f - 2000.f * variant;
    // Falls from 4300 to 2200 over the four variants, staying above the end value of 700 so the
    // filter still closes.
    burst.lowpass = 5000.f - 700.f * variant;
    burst.lowpassEnd = 700;
    burst.env = {0.002f, 0.05f, 0.03f};
    burst.seed = 300 + variant;
    s.add(b, 0, dur, burst);
    return finish(b, 0.65f);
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
    return finish(b, 0.5f);
}

Buffer badAction() {
    Synth s(kRate);
    Buffer b = s.make(0.36f);
    Tone t;
    t.wave = Wave::Square;
    t.duty = 0.5f;
    t.amp = 0.5f;
    t.env = {0.003f, 0.2f, 0.02f};
    // Two level notes, the second lower, with 0.03 s of silence between them; only the pitch
    // changes, so the same tone is used again.
    t.f0 = t.f1 = 233;
    s.add(b, 0, 0.14f, t);
    t.f0 = t.f1 = 175;
    s.add(b, 0.17f, 0.17f, t);
    return finish(b, 0.6f);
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
