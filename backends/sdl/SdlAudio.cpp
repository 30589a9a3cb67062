/*
 * Connects the game's sound calls to SDL_mixer's music hook. open() starts the device and installs
 * fill(), which then renders each block on the device's thread. The play and stop methods change
 * m_mixer under m_lock, the lock fill() holds while rendering. Until open() succeeds, those calls
 * do nothing.
 */
#include "backends/sdl/SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"

namespace eng {

namespace {
constexpr int kBlockFrames = 1024;
}

SdlAudio::~SdlAudio() {
    if (!m_open) {
        return;
    }
    // Unhooked before the members are destroyed, since fill() reaches this object through a raw
    // pointer.
    Mix_HookMusic(nullptr, nullptr);
    Mix_CloseAudio();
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
    // No changes allowed: SDL converts to the device, so the hook always gets what it mixes.
    if (Mix_OpenAudioDevice(kOutputRate, AUDIO_S16SYS, 2, kBlockFrames, nullptr, 0) != 0) {
        log("Audio: cannot open the audio device (%s); the game runs silent", Mix_GetError());
        // Balances the SDL_InitSubSystem above; the destructor skips its own cleanup while m_open
        // is false.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_open = true;
    Mix_HookMusic(&SdlAudio::fill, this);
    return true;
}

void SdlAudio::fill(void* self, unsigned char* stream, int bytes) {
    auto& audio = *static_cast<SdlAudio*>(self);
    // A stereo frame is 4 bytes, so a block of 4096 bytes is 1024 frames.
    const size_t frames = size_t(std::max(0, bytes)) / (2 * sizeof(Sint16));
    auto* out = reinterpret_cast<Sint16*>(stream);
    std::lock_guard<std::mutex> hold(audio.m_lock);
    audio.m_block.resize(2 * frames);
    audio.m_mixer.render(audio.m_block.data(), frames);
    for (size_t i = 0; i < 2 * frames; ++i) {
        // Without the clamp a sample of 1.5 would become 49151, which does not fit in 16 bits;
        // with it the result is 32767.
        out[i] = Sint16(std::lround(std::clamp(audio.m_block[i], -1.f, 1.f) * 32767.f));
    }
}

void SdlAudio::preload(const std::string& path) {
    if (m_open) {
        // No lock is needed: fill() never touches m_bank.
        m_bank.get(path);
    }
}

// Decoded before the lock is taken, so a first play never holds up the device's thread.
void SdlAudio::play(const std::string& path, float pitch, float pan, float gain) {
    if (m_open) {
        std::shared_ptr<const Sound> sound = m_bank.get(path);
        std::lock_guard<std::mutex> hold(m_lock);
        m_mixer.play(std::move(sound), path, pitch, pan, gain);
    }
}

void SdlAudio::stopAll() {
    if (m_open) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_mixer.stopEffects();
    }
}

void SdlAudio::playMusic(const std::string& path, bool loop) {
    if (m_open) {
        std::shared_ptr<const Sound> track = m_bank.get(path);
        std::lock_guard<std::mutex> hold(m_lock);
        m_mixer.playMusic(std::move(track), loop);
    }
}

void SdlAudio::stopMusic() {
    if (m_open) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_mixer.stopMusic();
    }
}

bool SdlAudio::isMusicPlaying() const {
    if (!m_open) {
        return false;
    }
    // The device's thread may be rendering at this moment, so even a query takes the lock, which
    // is why m_lock is mutable.
    std::lock_guard<std::mutex> hold(m_lock);
    return m_mixer.isMusicPlaying();
}

}  // namespace eng
