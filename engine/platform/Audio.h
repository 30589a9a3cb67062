#pragma once
// Sound effects and one background track. Names are resolved through FileUtils; a file that is
// missing is not heard, and the log names it the first time it is asked for. Playback itself is
// the backend's (Platform::backend()); without one, every call is silent.

#include <string>

namespace eng {

class Backend;

class Audio {
public:
    static Audio& instance();

    // pitch > 0 (1 = as recorded), pan -1 (left) to 1 (right), gain 0 to 1; out-of-range values
    // are clamped.
    void playEffect(const std::string& file, float pitch = 1.f, float pan = 0.f, float gain = 1.f);
    void preloadEffect(const std::string& file);
    void stopAllEffects();
    // While muted no effect is played (a replay at full speed would be a roar of them); the
    // game's own choices, random variants included, are made all the same.
    void setEffectsMuted(bool muted) { m_effectsMuted = muted; }
    bool effectsMuted() const { return m_effectsMuted; }

    // Replaces the current track; a missing file leaves no music playing.
    void playBackgroundMusic(const std::string& file, bool loop = true);
    // The backend always frees a stopped track, so `releaseData` changes nothing here.
    void stopBackgroundMusic(bool releaseData = false);
    bool isBackgroundMusicPlaying() const;

private:
    // The full path of `file`, or "" (logged once per name) when it is missing.
    static std::string resolve(const std::string& file);

    bool m_effectsMuted = false;
};

}  // namespace eng
