/*
 * Turns sound requests by file name into backend calls on full paths. The backend is looked up
 * afresh on every call, and a missing backend or file ends the request quietly.
 */
#include "engine/platform/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/platform/Backend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MissingFileLog.h"
#include "engine/platform/Platform.h"

namespace eng {

namespace {

// NaN needs its own test because std::clamp compares with < and would hand it through unchanged.
// For pitch, 0 becomes 0.01 and NaN becomes 1.
float clampOr(float value, float lo, float hi, float fallback) {
    return std::isnan(value) ? fallback : std::clamp(value, lo, hi);
}

}  // namespace

Audio& Audio::instance() {
    static Audio audio;
    return audio;
}

std::string Audio::resolve(const std::string& file) {
    std::string path = FileUtils::instance().fullPathForFilename(file);
    if (path.empty()) {
        MissingFileLog::instance().report(file, "missing sound");
    }
    return path;
}

void Audio::playEffect(const std::string& file, float pitch, float pan, float gain) {
    Backend* backend = Platform::backend();
    // Checked before resolving, so a muted effect costs no file lookup and a missing one is not
    // logged.
    if (!backend || m_effectsMuted) {
        return;
    }
    const std::string path = resolve(file);
    if (path.empty()) {
        return;
    }
    backend->playEffect(path, clampOr(pitch, 0.01f, 100.f, 1.f), clampOr(pan, -1.f, 1.f, 0.f),
                        clampOr(gain, 0.f, 1.f, 1.f));
}

// Ignores muting, so effects can be loaded while muted.
void Audio::preloadEffect(const std::string& file) {
    Backend* backend = Platform::backend();
    if (!backend) {
        return;
    }
    const std::string path = resolve(file);
    if (!path.empty()) {
        backend->preloadEffect(path);
    }
}

void Audio::stopAllEffects() {
    if (Backend* backend = Platform::backend()) {
        backend->stopAllEffects();
    }
}

void Audio::playBackgroundMusic(const std::string& file, bool loop) {
    Backend* backend = Platform::backend();
    if (!backend) {
        return;
    }
    // Stopped before the name is resolved, so a missing file still ends the old track; asking for
    // the current track stops and starts it again.
    backend->stopMusic();
    const std::string path = resolve(file);
    if (!path.empty()) {
        backend->playMusic(path, loop);
    }
}

void Audio::stopBackgroundMusic(bool /*releaseData*/) {
    if (Backend* backend = Platform::backend()) {
        backend->stopMusic();
    }
}

bool Audio::isBackgroundMusicPlaying() const {
    const Backend* backend = Platform::backend();
    return backend && backend->isMusicPlaying();
}

}  // namespace eng
