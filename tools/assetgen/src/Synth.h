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
    // Mixes a note into buf starting at `start` seconds; with wrap the note's tail continues at
    // the buffer's start, which makes seamless loops.
    void add(Buffer& buf, float start, float dur, const Tone& t, bool wrap = false) const;

private:
    int m_rate;
};

float midiHz(float note);
void normalise(Buffer& buf, float peak);
// Soft saturation keeps dense mixes from clipping without audible pumping.
void softClip(Buffer& buf);

bool writeOgg(const std::string& path, const Buffer& samples, int rate, float quality);

}  // namespace ag
