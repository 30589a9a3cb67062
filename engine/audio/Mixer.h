#pragma once
// Mixes effects and one music track into interleaved stereo at the output rate: the one mixing
// code of the desktop and the headless backend. Effects and music get their levels of
// MixLevels.h, at most kVoicesPerEffect copies of one sound play at once (the oldest gives
// way), and a limiter holds the sum under the ceiling, so no sample ever clips. Pitch resamples
// (1 = as recorded); pan is equal-power. Pure arithmetic, no clock and no randomness: the same
// calls always render the same samples.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/Sound.h"

namespace eng {

class Mixer {
public:
    explicit Mixer(int outputRate);
    int outputRate() const { return m_rate; }

    // `key` names the sound for the voice limit (its file). pitch > 0, pan -1 to 1, gain 0 to 1.
    void play(std::shared_ptr<const Sound> sound, const std::string& key, float pitch, float pan,
              float gain);
    void stopEffects();
    // Replaces the track. A looping track plays its intro once, then loops from its loop start.
    void playMusic(std::shared_ptr<const Sound> track, bool loop);
    void stopMusic();
    // A track is set and, unless it loops, has not reached its end.
    bool isMusicPlaying() const { return m_music.sound != nullptr; }

    // Writes `frames` stereo frames (2 x frames floats) and moves time on.
    void render(float* out, size_t frames);

    size_t voiceCount() const { return m_voices.size(); }
    int voicesOf(const std::string& key) const;
    // The most copies of one sound that ever played together.
    int mostVoicesOfOneSound() const { return m_mostOfOne; }

private:
    struct Voice {
        std::shared_ptr<const Sound> sound;
        std::string key;
        double position = 0;  // in the sound's frames
        double step = 1;      // sound frames per output frame
        float left = 1, right = 1;
    };
    struct Track {
        std::shared_ptr<const Sound> sound;
        bool loop = false;
        double position = 0;
        double step = 1;
    };

    // Linear interpolation between the two frames around `position`; past the end is silence,
    // unless `looping`, where the frame after the last is the loop start.
    static float sampleAt(const Sound& sound, double position, int channel, bool looping);

    int m_rate;
    std::vector<Voice> m_voices;  // oldest first
    Track m_music;
    int m_mostOfOne = 0;
    float m_limiterGain = 1.f;
    float m_release;
};

}  // namespace eng
