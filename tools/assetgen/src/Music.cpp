#include <array>
#include <cmath>
#include <vector>

#include "Art.h"
#include "Synth.h"

namespace ag {
namespace {

constexpr int kRate = 22050;

struct Chord {
    int root;  // midi note of the root in octave 3
    bool minor;
    // A third of 3 or 4 semitones and a fifth of 7 above the root: {57, true} gives 57, 60, 64.
    std::array<int, 3> tones() const { return {root, root + (minor ? 3 : 4), root + 7}; }
};

// A song of `bars` bars whose bars from `loopBar` on repeat for ever. It is rendered straight
// through and then `kRunOn` bars more, which play the loop's first bars again: the samples past
// the loop's end are then exactly those after its start, so the file can be cut anywhere in that
// run-on and continue seamlessly at the same point after the loop start.
struct Song {
    static constexpr int kRunOn = 1;
    float bpm;
    int bars;
    int loopBar;
    Synth synth{kRate};
    Buffer buf;
    Song(float bpm_, int bars_, int loopBar_) : bpm(bpm_), bars(bars_), loopBar(loopBar_) {
        buf = synth.make(seconds(float((bars + kRunOn) * 4)));
    }
    float seconds(float beats) const { return beats * 60.f / bpm; }
    // The bar of the song that rendered bar `bar` plays (the run-on replays the loop's start).
    int musicalBar(int bar) const { return bar < bars ? bar : loopBar + (bar - bars); }
    int renderedBars() const { return bars + kRunOn; }
    void note(float beat, float len, float midi, Tone t) {
        t.f0 = t.f1 = midiHz(midi);
        synth.add(buf, seconds(beat), seconds(len), t);
    }
    void drum(float beat, Tone t, float len) { synth.add(buf, seconds(beat), len, t); }
};

// Linear congruential generator relying on unsigned wrap-around. The result is taken from the
// upper bits, 0 to 32767, because the low bits of such a generator repeat quickly.
struct Rng {
    uint32_t s;
    uint32_t next() {
        s = s * 1103515245u + 12345u;
        return (s >> 16) & 0x7fff;
    }
};

// Pitch is left unset in this voice and in triangle(), since Song::note fills it in.
Tone pulse(float duty, float amp, float halfLife, float release = 0.03f) {
    Tone t;
    t.wave = Wave::Square;
    t.duty = duty;
    t.amp = amp;
    t.env = {0.004f, halfLife, release};
    return t;
}

Tone triangle(float amp, float halfLife) {
    Tone t;
    t.wave = Wave::Triangle;
    t.amp = amp;
    t.env = {0.004f, halfLife, 0.04f};
    return t;
}

// A melody for one bar: a rhythm from a small set of figures, pitches walking over the chord
// and its scale so lines sound sung rather than random.
void melodyBar(Song& s, float barBeat, const Chord& c, const std::vector<int>& scale,
               const std::vector<std::vector<float>>& rhythms, int figure, int& degree, Rng& rng,
               const Tone& voice, int octaveShift) {
    const auto& rhythm = rhythms[size_t(figure) % rhythms.size()];
    float at = 0;
    for (size_t i = 0; i < rhythm.size(); ++i) {
        float len = rhythm[i];
        // A negative length is a rest: it only moves the time on. A bar that opens with one also
        // skips the chord-tone step, which applies to index 0 alone.
        if (len > 0) {
            // Moves -2 to +2 scale steps. degree is the caller's variable, so the line can carry
            // on from one bar to the next.
            int step = int(rng.next() % 5) - 2;
            degree = std::clamp(degree + step, 0, int(scale.size()) - 1);
            // Land on a chord tone on the first note of the bar.
            if (i == 0) {
                // Looks for the nearest scale note that matches a chord tone in any octave; on a
                // tie the lower one wins. In the menu scale over F, degree 4 (note 76) moves to
                // degree 5 (note 77), because 77 - 53 = 24.
                int best = degree, bestDist = 99;
                for (int d = 0; d < int(scale.size()); ++d)
                    for (int ct : c.tones())
                        if ((scale[size_t(d)] - ct) % 12 == 0 && std::abs(d - degree) < bestDist) {
                            best = d;
                            bestDist = std::abs(d - degree);
                        }
                degree = best;
            }
            // Sounding 92% of the length leaves a short gap, so repeated pitches are heard as
            // separate notes.
            s.note(barBeat + at, len * 0.92f, float(scale[size_t(degree)] + 12 * octaveShift),
                   voice);
        }
        at += std::fabs(len);
    }
}

// The top octave stops short of the next root: two octaves of seven steps from 69 give 14 notes,
// 69 to 92.
std::vector<int> scaleFrom(int root, const std::vector<int>& steps, int octaves) {
    std::vector<int> out;
    for (int o = 0; o < octaves; ++o)
        for (int st : steps)
            out.push_back(root + 12 * o + st);
    return out;
}

// Calm menu loop: A minor, slow, arpeggios under a sparse lead, soft hats. No intro: it loops
// whole, and its last bars thin out as its first ones are, so the seam keeps one texture.
Song menuMusic() {
    Song s(75, 20, 0);
    const Chord A{57, true}, F{53, false}, C{48, false}, G{55, false}, D{50, true}, E{52, false};
    const Chord prog[20] = {A, F, C, G, A, F, D, E, D, A, F, C, D, A, E, E, A, F, C, E};
    const auto scale = scaleFrom(69, {0, 2, 3, 5, 7, 8, 11}, 2);  // harmonic minor, from A4
    const std::vector<std::vector<float>> rhythms = {{2, 1, 1}, {1.5f, 0.5f, 2}, {3, 1},
                                                     {1, 1, 2}, {-1, 1, 1, 1},   {4}};
    Rng rng{7};
    int degree = 4;
    Tone arp = pulse(0.125f, 0.09f, 0.18f);
    Tone bass = triangle(0.35f, 1.2f);
    Tone lead = pulse(0.5f, 0.13f, 0.5f, 0.08f);
    lead.vibratoHz = 5;
    lead.vibratoDepth = 0.006f;
    Tone hat;
    hat.wave = Wave::Noise;
    hat.amp = 0.05f;
    hat.lowpass = 9000;
    hat.env = {0.001f, 0.02f, 0.01f};
    for (int rendered = 0; rendered < s.renderedBars(); ++rendered) {
        const int bar = s.musicalBar(rendered);
        const Chord& c = prog[bar];
        float b0 = rendered * 4.f;
        auto tones = c.tones();
        const int order[8] = {0, 1, 2, 1, 0, 1, 2, 1};
        for (int i = 0; i < 8; ++i)
            s.note(b0 + i * 0.5f, 0.45f, float(tones[size_t(order[i])] + 12), arp);
        s.note(b0, 2.0f, float(c.root - 12), bass);
        s.note(b0 + 2, 2.0f, float(c.root - 12 + (bar % 2 ? 7 : 0)), bass);
        if (bar >= 2 && bar < 18)
            melodyBar(s, b0, c, scale, rhythms, int(rng.next()), degree, rng, lead, 0);
        if (bar >= 6 && bar < 18)
            for (int k = 0; k < 4; ++k) {
                hat.seed = uint32_t(bar * 4 + k);
                s.drum(b0 + k + 0.5f, hat, 0.05f);
            }
    }
    return s;
}

// Driving battle loop: E minor, quick, pumping bass, kick and snare, a motif-led lead. Its first
// eight bars, before the arpeggio comes in, are an intro that plays once; the loop is bars 8-39
// (A B A B, 64 s).
Song levelMusic() {
    Song s(120, 40, 8);
    const Chord E{52, true}, C{48, false}, D{50, false}, B{47, false}, Am{45, true}, G{55, false};
    const Chord prog[8] = {E, C, D, B, E, C, Am, B};
    const Chord bridge[8] = {Am, C, G, D, Am, C, B, B};
    const auto scale = scaleFrom(64, {0, 2, 3, 5, 7, 8, 10}, 2);  // natural minor, from E4
    const std::vector<std::vector<float>> rhythms = {{0.5f, 0.5f, 1, 0.5f, 0.5f, 1},
                                                     {1, 0.5f, 0.5f, 2},
                                                     {0.75f, 0.75f, 0.5f, 1, 1},
                                                     {0.5f, 0.5f, 0.5f, 0.5f, 2},
                                                     {1.5f, 0.5f, 1, 1}};
    Tone bass = triangle(0.38f, 0.25f);
    Tone bassBite = pulse(0.25f, 0.05f, 0.08f);
    Tone lead = pulse(0.25f, 0.12f, 0.35f, 0.04f);
    lead.vibratoHz = 6;
    lead.vibratoDepth = 0.005f;
    Tone arp = pulse(0.125f, 0.05f, 0.08f);
    Tone kick;
    kick.wave = Wave::Sine;
    kick.f0 = 150;
    kick.f1 = 40;
    kick.amp = 0.55f;
    kick.env = {0.001f, 0.05f, 0.03f};
    Tone snare;
    snare.wave = Wave::Noise;
    snare.amp = 0.22f;
    snare.lowpass = 6000;
    snare.lowpassEnd = 1500;
    snare.env = {0.001f, 0.05f, 0.04f};
    Tone hat = snare;
    hat.amp = 0.05f;
    hat.lowpass = 10000;
    hat.lowpassEnd = 0;
    hat.env = {0.001f, 0.015f, 0.01f};

    // Two four-bar phrases, each played twice with the second ending varied.
    for (int rendered = 0; rendered < s.renderedBars(); ++rendered) {
        const int bar = s.musicalBar(rendered);
        int section = bar / 8;  // intro (A), then A B A B
        const bool inBridge = section % 2 == 0 && section > 0;
        const Chord& c = inBridge ? bridge[bar % 8] : prog[bar % 8];
        float b0 = rendered * 4.f;
        for (int i = 0; i < 8; ++i) {
            int n = c.root - 12 + ((i % 2) ? 12 : 0);
            s.note(b0 + i * 0.5f, 0.42f, float(n), bass);
            s.note(b0 + i * 0.5f, 0.2f, float(n + 12), bassBite);
        }
        if (section >= 1) {
            auto t = c.tones();
            for (int i = 0; i < 16; ++i)
                s.note(b0 + i * 0.25f, 0.2f, float(t[size_t(i % 3)] + 24), arp);
        }
        for (int k = 0; k < 4; ++k) {
            if (k % 2 == 0)
                s.drum(b0 + k, kick, 0.2f);
            else {
                snare.seed = uint32_t(bar * 8 + k);
                s.drum(b0 + k, snare, 0.18f);
            }
            if (bar % 4 == 3 && k == 3)
                s.drum(b0 + 3.5f, kick, 0.15f);
        }
        for (int k = 0; k < 8; ++k) {
            hat.seed = uint32_t(1000 + bar * 8 + k);
            s.drum(b0 + k * 0.5f + 0.25f, hat, 0.04f);
        }
        if (section != 0 || bar >= 4) {
            // Replaying the same seed per phrase repeats the motif; the bridge gets its own.
            int phraseBar = bar % 4;
            Rng motif{uint32_t(inBridge ? 99 : 17) + uint32_t(phraseBar) * 31u +
                      (bar % 8 >= 4 && phraseBar == 3 ? 5u : 0u)};
            int degree = 7;
            melodyBar(s, b0, c, scale, rhythms, int(motif.next()), degree, motif, lead, 0);
        }
    }
    return s;
}

// Whether the music dips around `at`: a 10 ms window, within `span` seconds either side, more
// than `dipDb` under both its neighbours (the gap between two staccato notes).
bool dipsAround(const Buffer& b, size_t at, float span, float dipDb) {
    const size_t w = size_t(0.01f * kRate);
    const size_t count = size_t(span / 0.01f);
    std::vector<float> db;
    for (size_t k = 0; k < 2 * count + 2; ++k)
        db.push_back(20.f * std::log10(rmsOf(b, at - (count + 1) * w + k * w, w) + 1e-6f));
    for (size_t k = 1; k + 1 < db.size(); ++k)
        if (db[k] < std::min(db[k - 1], db[k + 1]) - dipDb)
            return true;
    return false;
}

// Cuts a rendered song into its file: the loop's end is put a little into a bar, where the
// notes sound steadily: among the points with no staccato gap near them, the one whose 50 ms on
// either side are closest in loudness. Returns the loop start (a frame) and leaves the file in
// the buffer.
size_t cutLoop(Song& song) {
    Buffer& b = song.buf;
    const size_t barFrames = size_t(song.seconds(4) * kRate);
    const size_t window = size_t(0.05f * kRate);
    const size_t loopStartBar = size_t(song.loopBar) * barFrames;
    const size_t loopEndBar = size_t(song.bars) * barFrames;
    size_t best = 0;
    float bestGap = 1e9f;
    for (int step = 4; step < 64; ++step) {  // 64ths of a bar, past the downbeat
        const size_t offset = barFrames * size_t(step) / 64;
        if (dipsAround(b, loopEndBar + offset, 0.15f, 3.f))
            continue;
        const float before = rmsOf(b, loopEndBar + offset - window, window);
        const float after = rmsOf(b, loopStartBar + offset, window);
        const float gap = std::fabs(20.f * std::log10((before + 1e-6f) / (after + 1e-6f)));
        if (gap < bestGap) {
            bestGap = gap;
            best = offset;
        }
    }
    b.resize(loopEndBar + best);
    return loopStartBar + best;
}

// Level, DC and the loop cut for one track.
void addTrack(AssetSet& set, const char* path, Song song, const char* note) {
    softClip(song.buf);
    removeDc(song.buf, kRate);
    normalise(song.buf, 0.7f);
    const size_t loopStart = cutLoop(song);
    auto& track = set.addSound(path, std::move(song.buf), note);
    track.loop = true;
    track.loopStart = loopStart;
    track.quality = 0.0f;
    track.rate = kRate;
}

}  // namespace

void buildMusic(AssetSet& set) {
    addTrack(set, "sound/music_menu.ogg", menuMusic(), "menu music, calm");
    addTrack(set, "sound/music_level.ogg", levelMusic(), "battle music, driving");
}

}  // namespace ag
