/*
 * Builds mono sound buffers and encodes them as Ogg Vorbis. Synth::add sums one note at a time
 * into a buffer, so notes overlap by simple addition and the sum may pass 1 in size. The free
 * functions then rework a whole buffer in place or measure it, several of them taking their
 * reference level from peakOf. writeOgg encodes the finished samples and clamps whatever still
 * lies outside -1 to 1, so levels should be settled before it.
 */
#include "Synth.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace ag {

namespace {
constexpr float kPi = 3.14159265358979f;

struct Lcg {
    uint32_t s;
    float next() {
        // Unsigned wraparound is the generator's modulus. The upper 24 bits, which a float holds
        // exactly, are mapped to -1 up to but not including 1: a state of 0x80000000 gives 8388608
        // / 8388608 - 1 = 0.
        s = s * 1664525u + 1013904223u;
        return float(s >> 8) / float(1 << 23) - 1.0f;
    }
};
}  // namespace

// Twelve notes double the frequency: 69 gives 440 Hz, 81 gives 880 Hz, and fractions fall between
// semitones.
float midiHz(float note) {
    return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f);
}

// Oscillator, filter and noise state are all local, so a note's samples don't depend on earlier
// calls. start and dur must not be negative, and t.f0 must not be zero because the sweep ratio
// divides by it.
void Synth::add(Buffer& buf, float start, float dur, const Tone& t) const {
    const size_t n = size_t(dur * m_rate);
    const size_t first = size_t(start * m_rate);
    double phase = 0;
    Lcg rng{t.seed * 2654435761u + 12345u};
    float held = 0, lp = 0;
    // Starting at 1 makes the first noise sample draw a value instead of playing the initial zero.
    double holdPhase = 1;
    const float ratio = t.f1 / t.f0;
    for (size_t i = 0; i < n; ++i) {
        float time = float(i) / m_rate, u = float(i) / float(n);
        // Equal times cover equal musical intervals: from 220 to 880 Hz, the halfway point is 220
        // * 4^0.5 = 440 Hz.
        float f = t.f0 * std::pow(ratio, u);
        if (t.vibratoDepth > 0)
            f *= 1.0f + t.vibratoDepth * std::sin(2 * kPi * t.vibratoHz * time);
        // Adding up the phase, rather than computing it from time, keeps the wave continuous while
        // sweep and vibrato change the frequency.
        phase += f / m_rate;
        phase -= std::floor(phase);
        float p = float(phase), s = 0;
        switch (t.wave) {
            case Wave::Square:
                // Less the pulse's own mean: a narrow pulse would otherwise carry a DC offset
                // that swells and falls with the envelope, a thump under every note.
                s = (p < t.duty ? 1.f : -1.f) - (2.f * t.duty - 1.f);
                break;
            case Wave::Saw:
                s = 2.f * p - 1.f;
                break;
            case Wave::Triangle:
                s = p < 0.5f ? 4.f * p - 1.f : 3.f - 4.f * p;
                break;
            case Wave::Sine:
                s = std::sin(2 * kPi * p);
                break;
            case Wave::Noise:
                // With crush 6000 at a rate of 48000 each sample adds 0.125, so a value is held
                // for about 8 samples. Without crush the step is 1 and every sample draws anew.
                holdPhase += (t.crush > 0 ? t.crush : float(m_rate)) / m_rate;
                if (holdPhase >= 1) {
                    holdPhase -= std::floor(holdPhase);
                    held = rng.next();
                }
                s = held;
                break;
        }
        if (t.lowpass > 0) {
            float cut =
                t.lowpassEnd > 0 ? t.lowpass * std::pow(t.lowpassEnd / t.lowpass, u) : t.lowpass;
            // Deriving the coefficient from an exponential keeps it between 0 and 1 for any
            // positive cutoff, so the filter can't run away. 1000 Hz at 44100 gives about 0.13.
            float a = 1.f - std::exp(-2 * kPi * cut / m_rate);
            lp += a * (s - lp);
            s = lp;
        }
        // An attack of 0 never reaches the division, since time is not below it.
        float e = time < t.env.attack ? time / t.env.attack
                                      : std::exp2(-(time - t.env.attack) / t.env.halfLife);
        // The release multiplies the envelope, so a note shorter than its release is scaled down
        // from its first sample.
        float left = dur - time;
        if (left < t.env.release)
            e *= std::max(0.f, left / t.env.release);
        const size_t at = first + i;
        if (at >= buf.size())
            break;
        buf[at] += s * e * t.amp;
    }
}

// The peak is read once before scaling; a silent buffer stays as it is, avoiding a division by
// zero.
void normalise(Buffer& buf, float peak) {
    const float m = peakOf(buf);
    if (m > 0)
        for (float& s : buf)
            s *= peak / m;
}

void softClip(Buffer& buf) {
    for (float& s : buf)
        s = std::tanh(s);
}

void removeDc(Buffer& buf, int rate) {
    const float a = std::exp(-2 * kPi * 20.f / float(rate));
    float prevIn = 0, prevOut = 0;
    for (float& s : buf) {
        // A constant input cancels in s - prevIn, leaving only the previous output decaying by a.
        // prevIn has to be saved before s is overwritten.
        const float out = a * (prevOut + s - prevIn);
        prevIn = s;
        prevOut = out;
        s = out;
    }
    // Over a finite buffer the filter can leave a small mean, which this second pass subtracts.
    double sum = 0;
    for (float s : buf)
        sum += s;
    const float mean = buf.empty() ? 0.f : float(sum / double(buf.size()));
    for (float& s : buf)
        s -= mean;
}

void trimTail(Buffer& buf, int rate, float floorDb, float keep) {
    // floorDb is negative for a level under the peak: -60 gives 0.001 of it. For a silent buffer
    // the floor is 0 and nothing compares below it, so nothing is trimmed.
    const float floor = peakOf(buf) * std::pow(10.f, floorDb / 20.f);
    size_t last = buf.size();
    while (last > 0 && std::fabs(buf[last - 1]) < floor)
        --last;
    buf.resize(std::min(buf.size(), last + size_t(keep * float(rate))));
}

void fadeEnds(Buffer& buf, int rate, float seconds) {
    // Capping at half the buffer keeps the two fades from overlapping. With n of 0 the loop, and
    // its division by n, is skipped.
    const size_t n = std::min(buf.size() / 2, size_t(seconds * float(rate)));
    for (size_t i = 0; i < n; ++i) {
        const float g = 0.5f - 0.5f * std::cos(kPi * float(i) / float(n));
        buf[i] *= g;
        buf[buf.size() - 1 - i] *= g;
    }
}

float peakOf(const Buffer& buf) {
    float m = 0;
    for (float s : buf)
        m = std::max(m, std::fabs(s));
    return m;
}

float rmsOf(const Buffer& buf, size_t from, size_t count) {
    double sum = 0;
    size_t n = 0;
    // Only samples that exist are counted, so a range running past the end is averaged over its
    // real part.
    for (size_t i = from; i < from + count && i < buf.size(); ++i, ++n)
        sum += double(buf[i]) * buf[i];
    return n ? float(std::sqrt(sum / double(n))) : 0.f;
}

float loudness(const Buffer& buf, int rate, float window) {
    const size_t w = std::max<size_t>(1, size_t(window * float(rate)));
    float best = 0;
    // The at == 0 case measures a buffer shorter than the window once.
    for (size_t at = 0; at + w <= buf.size() || at == 0; at += w / 4) {
        best = std::max(best, rmsOf(buf, at, w));
        if (at + w >= buf.size())
            break;
    }
    return best;
}

bool writeOgg(const std::string& path, const Buffer& samples, int rate, float quality,
              size_t loopStart) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, 1, rate, quality) != 0) {
        std::fclose(out);
        return false;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    vorbis_comment_add_tag(&vc, "ENCODER", "orbit-warden assetgen");
    if (loopStart > 0)
        vorbis_comment_add_tag(&vc, "LOOPSTART", std::to_string(loopStart).c_str());
    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, 0x4f57);  // a fixed serial keeps the files byte-identical
    ogg_packet header, comm, code;
    vorbis_analysis_headerout(&vd, &vc, &header, &comm, &code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &comm);
    ogg_stream_packetin(&os, &code);
    ogg_page og;
    bool ok = true;
    // After the first short write ok stays false and nothing more is written, but encoding carries
    // on to the shared cleanup below.
    auto writePage = [&] {
        ok = ok && std::fwrite(og.header, 1, size_t(og.header_len), out) == size_t(og.header_len);
        ok = ok && std::fwrite(og.body, 1, size_t(og.body_len), out) == size_t(og.body_len);
    };
    // Vorbis audio must begin on a fresh page, so the headers are forced out first.
    while (ogg_stream_flush(&os, &og))
        writePage();

    const size_t chunk = 4096;
    // The loop makes one extra pass with n = 0: 10000 samples go in as 4096, 4096, 1808 and 0.
    for (size_t pos = 0;; pos += chunk) {
        size_t n = pos < samples.size() ? std::min(chunk, samples.size() - pos) : 0;
        if (n > 0) {
            float** in = vorbis_analysis_buffer(&vd, int(n));
            for (size_t i = 0; i < n; ++i)
                in[0][i] = std::clamp(samples[pos + i], -1.f, 1.f);
        }
        vorbis_analysis_wrote(&vd, int(n));  // 0 marks the end of the stream
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op)) {
                ogg_stream_packetin(&os, &op);
                while (ogg_stream_pageout(&os, &og))
                    writePage();
            }
        }
        if (n == 0)
            break;
    }
    while (ogg_stream_flush(&os, &og))
        writePage();
    // The block and encoder state refer to the structures they were set up from, so clearing runs
    // from them back to vi.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    // fclose comes first so that it runs even after a failure; it also reports errors in data
    // still buffered.
    ok = std::fclose(out) == 0 && ok;
    return ok;
}

}  // namespace ag
