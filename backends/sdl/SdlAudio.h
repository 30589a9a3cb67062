#pragma once
// Effects and music on the desktop's audio device: SDL_mixer opens the device and hands every
// block to the engine's Mixer, the same mixing code the headless backend writes to a file
// (levels, voice limit, pitch, pan and limiter alike). Files are decoded on the game's thread;
// the game's calls and the device's thread meet under one lock around the mixer only. Without
// an audio device everything is silent (logged once).

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/SoundBank.h"

namespace eng {

class SdlAudio {
public:
    static constexpr int kOutputRate = 44100;

    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device; false (logged) leaves the audio silent.
    bool open();
    bool isOpen() const { return m_open; }

    void preload(const std::string& path);
    void play(const std::string& path, float pitch, float pan, float gain);
    void stopAll();
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    bool isMusicPlaying() const;

private:
    // SDL_mixer's hook: fills one block of 16-bit stereo on the device's thread.
    static void fill(void* self, unsigned char* stream, int bytes);

    bool m_open = false;
    SoundBank m_bank;  // the game's thread only
    mutable std::mutex m_lock;
    Mixer m_mixer{kOutputRate};
    std::vector<float> m_block;
};

}  // namespace eng
