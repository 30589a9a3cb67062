#pragma once
// Effects and music through SDL_mixer. Effects are decoded once and kept by path; each play
// takes a free channel with its own pan and volume. SDL_mixer cannot change pitch, so pitch is
// ignored on the desktop. Without an audio device everything is silent (logged once).

#include <map>
#include <set>
#include <string>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace eng {

class SdlAudio {
public:
    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Opens the default device; false (logged) leaves the audio silent.
    bool open();
    bool isOpen() const { return m_open; }

    void preload(const std::string& path) { chunk(path); }
    void play(const std::string& path, float pan, float gain);
    void stopAll();
    void playMusic(const std::string& path, bool loop);
    void stopMusic();
    bool isMusicPlaying() const;

private:
    // Loaded on first use; nullptr (logged once) when the file cannot be decoded.
    Mix_Chunk* chunk(const std::string& path);
    void logOnce(const std::string& path, const char* what);

    bool m_open = false;
    std::map<std::string, Mix_Chunk*> m_chunks;
    Mix_Music* m_music = nullptr;
    std::set<std::string> m_logged;
};

}  // namespace eng
