/*
 * Keeps what the game hands over instead of showing or playing it. present() stores the frame and
 * its clear colour and advances the count that now() is derived from; writeScreenshot() draws the
 * stored frame later. Sound calls are recorded and, while m_mix exists, also go to its mixer, from
 * which present() writes one block per frame. Injected input waits in m_pending for pollEvents(),
 * and a dialog waits in m_dialog for answerDialog().
 */
#include "backends/headless/HeadlessBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

std::unique_ptr<HeadlessBackend> HeadlessBackend::create(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("HeadlessBackend: bad size %dx%d", width, height);
        return nullptr;
    }
    // A software renderer needs neither SDL_Init nor a video or audio device.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        log("HeadlessBackend: cannot make a %dx%d surface: %s", width, height, SDL_GetError());
        return nullptr;
    }
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    if (!renderer) {
        log("HeadlessBackend: cannot make a software renderer: %s", SDL_GetError());
        // Nothing owns the surface until the backend is constructed, so it is freed by hand here.
        SDL_FreeSurface(surface);
        return nullptr;
    }
    return std::unique_ptr<HeadlessBackend>(new HeadlessBackend(width, height, surface, renderer));
}

HeadlessBackend::HeadlessBackend(int width, int height, SDL_Surface* surface,
                                 SDL_Renderer* renderer)
    : m_size(static_cast<float>(width), static_cast<float>(height)),
      m_surface(surface, SDL_FreeSurface),
      m_renderer(renderer) {}

HeadlessBackend::~HeadlessBackend() {
    // Logs the figures of a run that never finished its audio itself; the writer's own destructor
    // would only complete the file.
    finishAudioOut();
}

bool HeadlessBackend::startAudioOut(const std::string& path) {
    auto out = std::make_unique<AudioOut>();
    out->file = WavWriter::create(path, kAudioRate);
    if (!out->file) {
        log("HeadlessBackend: cannot create the audio file %s", path.c_str());
        return false;
    }
    // 44100 / 60 is 735 frames, so the block holds 1470 floats, left and right interleaved.
    out->block.resize(2 * static_cast<size_t>(kAudioRate / 60));
    // Set only once the file is open, so a failure leaves m_mix as it was. A mix already running
    // is replaced, and its writer closes the earlier file.
    m_mix = std::move(out);
    return true;
}

bool HeadlessBackend::finishAudioOut() {
    if (!m_mix) {
        return true;
    }
    // Refers into m_mix, so the figures must be read before the reset below; close() leaves them
    // intact.
    const WavWriter& file = *m_mix->file;
    const bool ok = m_mix->file->close();
    const float peak = file.peak();
    // A peak of 0.5 logs as about -6.02 dBFS. Pure silence would be minus infinity, so -999 is
    // printed instead.
    log("Audio: %.2f s mixed, peak %.2f dBFS, %zu clipped samples, at most %d copies of one sound",
        static_cast<double>(file.framesWritten()) / kAudioRate,
        peak > 0 ? 20.0 * std::log10(static_cast<double>(peak)) : -999.0, file.clippedSamples(),
        m_mix->mixer.mostVoicesOfOneSound());
    if (!ok) {
        log("HeadlessBackend: the audio file could not be written whole");
    }
    m_mix.reset();
    return ok;
}

void HeadlessBackend::pollEvents(std::vector<InputEvent>& out) {
    out.insert(out.end(), m_pending.begin(), m_pending.end());
    m_pending.clear();
}

TextureId HeadlessBackend::createTexture(int width, int height, const uint8_t* rgba) {
    return m_renderer.createTexture(width, height, rgba);
}

void HeadlessBackend::destroyTexture(TextureId id) {
    m_renderer.destroyTexture(id);
}

void HeadlessBackend::present(const DrawList& list, Color4B clearColor) {
    // Kept, not drawn: most headless frames are never looked at.
    m_lastFrame = list;
    m_lastClear = clearColor;
    // This count is the clock: 60 presented frames are one second, however long they really took.
    ++m_frames;
    if (m_mix) {
        const size_t frames = m_mix->block.size() / 2;
        m_mix->mixer.render(m_mix->block.data(), frames);
        m_mix->file->write(m_mix->block.data(), frames);
    }
}

bool HeadlessBackend::writeScreenshot(const std::string& path) {
    return m_renderer.writeScreenshot(m_lastFrame, m_lastClear, m_size, path);
}

void HeadlessBackend::preloadEffect(const std::string& path) {
    std::string name = FileUtils::instance().relativeName(path);
    if (std::find(m_preloaded.begin(), m_preloaded.end(), name) == m_preloaded.end()) {
        m_preloaded.push_back(std::move(name));
    }
}

void HeadlessBackend::playEffect(const std::string& path, float pitch, float pan, float gain) {
    // Recorded with or without a mix, and repeats are kept, unlike in preloadEffect().
    m_events.sounds.push_back(FileUtils::instance().relativeName(path));
    if (m_mix) {
        m_mix->mixer.play(m_mix->bank.get(path), path, pitch, pan, gain);
    }
}

void HeadlessBackend::stopAllEffects() {
    if (m_mix) {
        m_mix->mixer.stopEffects();
    }
}

void HeadlessBackend::playMusic(const std::string& path, bool loop) {
    // Stays set until stopMusic(), so a track that does not loop still counts as playing after its
    // last sample.
    m_music = FileUtils::instance().relativeName(path);
    m_musicLoops = loop;
    if (m_mix) {
        m_mix->mixer.playMusic(m_mix->bank.get(path), loop);
    }
}

void HeadlessBackend::stopMusic() {
    m_music.reset();
    if (m_mix) {
        m_mix->mixer.stopMusic();
    }
}

void HeadlessBackend::showMessageBox(const MessageBox& box, std::function<void(int)> onAnswer) {
    // Like a phone, one native dialog at a time: a new one replaces the open one.
    m_dialog = box;
    // The callback of a replaced dialog is dropped without being called.
    m_onAnswer = std::move(onAnswer);
}

bool HeadlessBackend::answerDialog(int index) {
    // Indices count empty captions too: with "Yes", "" and "No", index 2 answers "No" and index 1
    // is refused.
    if (!m_dialog || index < 0 || index >= static_cast<int>(m_dialog->buttons.size()) ||
        m_dialog->buttons[static_cast<size_t>(index)].empty()) {
        return false;
    }
    // Closed before the callback runs, so that the callback may open the next dialog.
    m_dialog.reset();
    // Moved to a local so that a callback opening another dialog does not overwrite the function
    // that is still running.
    const std::function<void(int)> onAnswer = std::move(m_onAnswer);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    m_onAnswer = nullptr;
    if (onAnswer) {
        onAnswer(index);
    }
    return true;
}

void HeadlessBackend::injectTouch(InputEvent::Kind kind, int touchId, Vec2 location) {
    inject({kind, touchId, location});
}

HeadlessBackend::Events HeadlessBackend::takeEvents() {
    return std::exchange(m_events, Events{});
}

}  // namespace eng
