#pragma once
// A tiny deterministic synthesiser: oscillators, noise, envelopes and filters mixed into mono
// float buffers, and an Ogg Vorbis writer. No clock and no global random state: every noise
// source is seeded by its caller, so the same call always yields the same samples.

#include <cstdint>
#include <string>
#include <vector>

namespace ag {

using Buffer = std::vector<float>;

enum class Wave { Square, Saw, Triangle, Sine, Noise };

// Attack, then exponential decay with the given half-life, then a linear release to silence at
// the end of the note, so every note starts and stops at zero.
struct Env {
    float attack = 0.005f;
    float halfLife = 1e9f;
    float release = 0.01f;
};

struct Tone {
    Wave wave = Wave::Square;
    float f0 = 440, f1 = 440;  // exponential sweep from f0 to f1 over the note
    float duty = 0.5f;         // pulse width for Square
    float amp = 0.5f;
    float vibratoHz = 0, vibratoDepth = 0;  // depth as a frequency ratio (0.01 = 1 %)
    float lowpass = 0;                      // one-pole cutoff in Hz (0 = off), mostly for noise
    float lowpassEnd = 0;                   // cutoff at the end of the note (0 = same as lowpass)
    float crush = 0;                        // noise sample-and-hold rate in Hz (0 = every sample)
    Env env;
    uint32_t seed = 1;
};

class Synth {
public:
    explicit Synth(int rate) : m_rate(rate) {}
    int rate() const { return m_rate; }
    Buffer make(float seconds) const { return Buffer(size_t(seconds * m_rate + 0.5f), 0.f); }
    // Mixes a note into buf starting at `start` seconds; what would fall past the end is dropped
    // (callers size the buffer so that nothing does).
    void add(Buffer& buf, float start, float dur, const Tone& t) const;

private:
    int m_rate;
};

float midiHz(float note);
void normalise(Buffer& buf, float peak);
// Soft saturation keeps dense mixes from clipping without audible pumping.
void softClip(Buffer& buf);

// Cleaning for the files the game plays.
// A gentle high-pass (about 20 Hz) and the mean taken out: no DC offset left to thump.
void removeDc(Buffer& buf, int rate);
// Drops the end once it stays `floorDb` under the peak, keeping `keep` seconds of its decay.
void trimTail(Buffer& buf, int rate, float floorDb, float keep);
// Raised-cosine fades of `seconds` at both ends, so no file starts or stops with a click.
void fadeEnds(Buffer& buf, int rate, float seconds);
// The RMS of the loudest `window` seconds: how loud a short sound is heard.
float loudness(const Buffer& buf, int rate, float window = 0.1f);
float peakOf(const Buffer& buf);
float rmsOf(const Buffer& buf, size_t from, size_t count);

// `loopStart` > 0 (a frame) is written as the stream's LOOPSTART comment: the game plays what
// comes before it once, then loops from there.
bool writeOgg(const std::string& path, const Buffer& samples, int rate, float quality,
              size_t loopStart = 0);

}  // namespace ag
