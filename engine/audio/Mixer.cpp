/*
 * Turns queued sounds into interleaved stereo. Starting a sound fixes its step through the source
 * and its left and right levels, and rendering then adds each voice and the music into a zeroed
 * buffer, drops what has ended and runs the limiter over the sum. Positions and the limiter gain
 * carry over from one render call to the next, so a sound or a gain recovery continues across
 * buffer borders.
 */
#include "engine/audio/Mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/MixLevels.h"

namespace eng {

// The release is a per-sample share of the gap to full gain: at 48000 Hz it is 1 - exp(-1/5760),
// about 0.00017. It is computed from m_rate, which is declared earlier and so is already set.
Mixer::Mixer(int outputRate)
    : m_rate(std::max(1, outputRate)),
      m_release(1.f - std::exp(-1.f / (mix::kLimiterRelease * float(m_rate)))) {}

void Mixer::play(std::shared_ptr<const Sound> sound, const std::string& key, float pitch, float pan,
                 float gain) {
    if (!sound || sound->frames() == 0) {
        return;
    }
    // The oldest copies give way, so a burst of shots keeps its newest attacks.
    int same = voicesOf(key);
    // Voices are stored oldest first, so erasing from the front drops the oldest copies, until one
    // place is free for the new voice.
    for (auto it = m_voices.begin(); same >= mix::kVoicesPerEffect && it != m_voices.end();) {
        if (it->key == key) {
            it = m_voices.erase(it);
            --same;
        } else {
            ++it;
        }
    }
    const mix::PanGains pans = mix::panGains(pan);
    const float level = mix::kEffectLevel * (std::isnan(gain) ? 1.f : std::clamp(gain, 0.f, 1.f));
    Voice voice;
    voice.sound = std::move(sound);
    voice.key = key;
    const float rate = std::isnan(pitch) ? 1.f : std::clamp(pitch, 0.01f, 100.f);
    // A 44100 Hz sound at pitch 1 on a 48000 Hz output moves 0.91875 source frames per output
    // frame.
    voice.step = double(rate) * voice.sound->rate / m_rate;
    voice.left = pans.left * level;
    voice.right = pans.right * level;
    m_voices.push_back(std::move(voice));
    m_mostOfOne = std::max(m_mostOfOne, same + 1);
}

void Mixer::stopEffects() {
    m_voices.clear();
}

void Mixer::playMusic(std::shared_ptr<const Sound> track, bool loop) {
    // Clearing first means that a null or empty track still ends the current music.
    m_music = {};
    if (!track || track->frames() == 0) {
        return;
    }
    // The rate must be read before the move below empties the pointer.
    m_music.step = double(track->rate) / m_rate;
    m_music.sound = std::move(track);
    m_music.loop = loop;
}

void Mixer::stopMusic() {
    m_music = {};
}

int Mixer::voicesOf(const std::string& key) const {
    return int(std::count_if(m_voices.begin(), m_voices.end(),
                             [&key](const Voice& v) { return v.key == key; }));
}

float Mixer::sampleAt(const Sound& sound, double position, int channel, bool looping) {
    const size_t frames = sound.frames();
    const auto first = size_t(position);
    if (first >= frames) {
        return 0.f;
    }
    const float frac = float(position - double(first));
    size_t next = first + 1;
    float b = 0.f;
    if (next < frames) {
        b = sound.at(next, channel);
    } else if (looping) {
        b = sound.at(sound.loopStart, channel);
    }
    const float a = sound.at(first, channel);
    return a + (b - a) * frac;
}

void Mixer::render(float* out, size_t frames) {
    std::fill(out, out + 2 * frames, 0.f);
    for (Voice& v : m_voices) {
        const Sound& s = *v.sound;
        const double end = double(s.frames());
        for (size_t i = 0; i < frames && v.position < end; ++i) {
            out[2 * i] += sampleAt(s, v.position, 0, false) * v.left;
            out[2 * i + 1] += sampleAt(s, v.position, 1, false) * v.right;
            v.position += v.step;
        }
    }
    std::erase_if(m_voices, [](const Voice& v) { return v.position >= double(v.sound->frames()); });

    if (m_music.sound) {
        const Sound& s = *m_music.sound;
        const double end = double(s.frames());
        const double loopLength = end - double(s.loopStart);
        for (size_t i = 0; i < frames; ++i) {
            if (m_music.position >= end) {
                if (!m_music.loop) {
                    break;
                }
                // Subtracting the loop length keeps the fraction: with 1000 frames and a loop
                // start of 200, position 1000.5 becomes 200.5, so the loop does not drift.
                m_music.position -= loopLength;
            }
            out[2 * i] += sampleAt(s, m_music.position, 0, m_music.loop) * mix::kMusicLevel;
            out[2 * i + 1] += sampleAt(s, m_music.position, 1, m_music.loop) * mix::kMusicLevel;
            m_music.position += m_music.step;
        }
        if (!m_music.loop && m_music.position >= end) {
            m_music = {};
        }
    }

    // Instant attack, slow release: a peak is cut to the ceiling on its first sample and the
    // gain comes back smoothly, so the sum never clips and quiet passages are untouched.
    for (size_t i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(out[2 * i]), std::fabs(out[2 * i + 1]));
        if (peak * m_limiterGain > mix::kCeiling) {
            // A peak of 1.782 gives a gain of 0.5, which lands exactly on the ceiling.
            m_limiterGain = mix::kCeiling / peak;
        } else {
            m_limiterGain += (1.f - m_limiterGain) * m_release;
            // The recovery step just made may itself lift this sample over the ceiling, so it is
            // checked again.
            if (peak * m_limiterGain > mix::kCeiling) {
                m_limiterGain = mix::kCeiling / peak;
            }
        }
        out[2 * i] *= m_limiterGain;
        out[2 * i + 1] *= m_limiterGain;
    }
}

}  // namespace eng
