/*
 * Plays effects and one music track through SDL_mixer. Everything depends on open having
 * succeeded: until then loading and playing return early, so callers need no check of their own.
 * Effects go through a cache keyed by path, while music is loaded afresh for each request and
 * freed when stopped.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace eng {

namespace {
// The number of effects that can sound at once; play drops further ones.
constexpr int kChannels = 32;
}

SdlAudio::~SdlAudio() {
    if (!m_open) {
        return;
    }
    // Playback stops before the chunks are freed, and they are freed before the device closes.
    Mix_HaltChannel(-1);
    stopMusic();
    for (auto& [path, chunk] : m_chunks) {
        if (chunk) {
            Mix_FreeChunk(chunk);
        }
    }
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (m_open) {
        return true;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("Audio: no audio device (%s); the game runs silent", SDL_GetError());
        return false;
    }
    // Missing Ogg support is logged but does not fail the call, since other formats can still
    // play.
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        log("Audio: no Ogg Vorbis support (%s)", Mix_GetError());
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log("Audio: cannot open the audio device (%s); the game runs silent", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kChannels);
    m_open = true;
    return true;
}

void SdlAudio::logOnce(const std::string& path, const char* what) {
    // The path alone is the key, so a file already logged for one failure is not logged again for
    // another.
    if (m_logged.insert(path).second) {
        log("Audio: %s %s: %s", what, path.c_str(), Mix_GetError());
    }
}

Mix_Chunk* SdlAudio::chunk(const std::string& path) {
    if (!m_open) {
        return nullptr;
    }
    const auto it = m_chunks.find(path);
    if (it != m_chunks.end()) {
        return it->second;
    }
    // The file is opened and closed here: SDL_mixer leaks the stream it was handed when the
    // data is not a sound it knows.
    Mix_Chunk* loaded = nullptr;
    if (SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb")) {
        loaded = Mix_LoadWAV_RW(file, 0);
        SDL_RWclose(file);
    }
    if (!loaded) {
        logOnce(path, "cannot decode");
    }
    // A failed load is cached as nullptr too, so a bad file is not opened again on each play.
    m_chunks.emplace(path, loaded);
    return loaded;
}

void SdlAudio::play(const std::string& path, float pan, float gain) {
    Mix_Chunk* sound = chunk(path);
    if (!sound) {
        return;
    }
    const int channel = Mix_PlayChannel(-1, sound, 0);
    if (channel < 0) {
        return;  // every channel busy: this one is dropped
    }
    // Volume and panning belong to the channel, so overlapping plays keep their own.
    Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.f, 1.f) * MIX_MAX_VOLUME)));
    // Panning only lowers the far side: 0 gives 255 and 255, while 0.5 gives 128 on the left and
    // 255 on the right.
    const float p = std::clamp(pan, -1.f, 1.f);
    const auto left = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f - p)));
    const auto right = static_cast<Uint8>(std::lround(255.f * std::min(1.f, 1.f + p)));
    Mix_SetPanning(channel, left, right);
}

void SdlAudio::stopAll() {
    if (m_open) {
        Mix_HaltChannel(-1);
    }
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    if (!m_open) {
        return;
    }
    // The old track ends here even if the new one then fails to load.
    stopMusic();
    m_music = Mix_LoadMUS(path.c_str());
    if (!m_music) {
        logOnce(path, "cannot decode");
        return;
    }
    // For SDL_mixer -1 repeats without end and 1 plays the track once.
    if (Mix_PlayMusic(m_music, loop ? -1 : 1) != 0) {
        logOnce(path, "cannot play");
        stopMusic();
    }
}

void SdlAudio::stopMusic() {
    if (!m_music) {
        return;
    }
    Mix_HaltMusic();
    Mix_FreeMusic(m_music);
    m_music = nullptr;
}

bool SdlAudio::isMusicPlaying() const {
    // A track that ran to its end stays loaded in m_music, so the mixer has to be asked as well.
    return m_open && m_music && Mix_PlayingMusic() != 0;
}

}  // namespace eng
