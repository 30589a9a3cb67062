#pragma once
// Sound through the page's Web Audio context. Files are decoded from the packed data as they are
// first preloaded or played (decodeAudioData, or the wasm Vorbis decoder where the browser
// cannot decode Ogg Vorbis); a sound not decoded yet, or not decodable, is simply not heard.
// The context starts on the player's first touch end, click or key (browsers allow no sound
// before one) and is suspended while the page is hidden. Music starts once decoded. The mix
// follows the desktop's rules (engine/audio/MixLevels.h): effect and music levels, the voice
// limit, equal-power pan, the intro played once, and a limiter on the sum.

#include <string>

namespace eng {

class WebAudio {
public:
    void preload(const std::string& path);
    void play(const std::string& path, float pitch, float pan, float gain);
    void stopAll();
    // The loop start a music file names in its headers, in seconds; 0 when it names none or the
    // file has not arrived yet.
    static double loopStartSeconds(const std::string& path);
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    bool isMusicPlaying() const;
};

}  // namespace eng
