/*
 * Keeps the player's switches in members and writes each change straight to the key-value store,
 * so reads need no lookup. instance() builds the object from the store and then starts the player
 * record once. The sound and music setters also act on the audio, and the music setter picks its
 * track from the scene type last reported. The GUI scale is computed from the screen height on
 * each call.
 */
#include "game/shell/QBAppSettings.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/Audio.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/scene/Director.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBSoundManager.h"

namespace {
// Saved choices are found by these names: after a rename, the reads would fall back to their
// defaults.
constexpr const char* kSoundKey = "soundEnabled";
constexpr const char* kMusicKey = "musicEnabled";
constexpr const char* kFasterSpeedsKey = "fasterSpeeds";
constexpr const char* kCalmMotionKey = "calmMotion";
constexpr const char* kColourAidKey = "colourAid";
constexpr const char* kLargeTouchKey = "largeTouch";
}  // namespace

QBAppSettings::QBAppSettings(Key) {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    // Assigns the members directly, unlike reload(), so construction neither writes to the store
    // nor touches the audio.
    m_soundEnabled = store.getBool(kSoundKey, true);
    m_musicEnabled = store.getBool(kMusicKey, true);
    eng::log("set soundEnabled %d", m_soundEnabled ? 1 : 0);
    eng::log("set musicEnabled %d", m_musicEnabled ? 1 : 0);
    readComfort();
}

void QBAppSettings::reload() {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    // Goes through the setters so that the audio follows the reloaded values; this also writes
    // them back, so a missing key becomes a stored true.
    soundEnabled(store.getBool(kSoundKey, true));
    musicEnabled(store.getBool(kMusicKey, true));
    readComfort();
}

void QBAppSettings::readComfort() {
    const eng::KeyValueStore& store = eng::KeyValueStore::instance();
    m_fasterSpeeds = store.getBool(kFasterSpeedsKey, false);
    m_calmMotion = store.getBool(kCalmMotionKey, false);
    m_colourAid = store.getBool(kColourAidKey, false);
    m_largeTouch = store.getBool(kLargeTouchKey, false);
}

QBAppSettings* QBAppSettings::instance() {
    QBAppSettings* settings = eng::LazySingleton<QBAppSettings>::get();
    // Runs after construction has finished, so a nested instance() call from the player record
    // gets this same object.
    settings->init();
    return settings;
}

void QBAppSettings::init() {
    // The screen metrics need no refresh: visibleSize() and guiScale() read them live.
    if (!m_initialised) {
        // Set first: the player record may read settings while it initialises.
        m_initialised = true;
        QBPlayerInfo::instance()->init();
    }
}

void QBAppSettings::ReleaseInstance() {
    eng::LazySingleton<QBAppSettings>::release();
}

eng::Size QBAppSettings::visibleSize() {
    instance();  // like every access, makes the settings and the player record on first use
    return eng::Director::instance().visibleSize();
}

float QBAppSettings::guiScale() {
    return guiScaleForHeight(visibleSize().height);
}

float QBAppSettings::guiScaleForHeight(float height) {
    // Whole multiples of 320, moving up one step once the height exceeds the multiple by more than
    // 30%. Height 400 gives 1 (ratio 1.25), 480 gives 2 (1.5), 720 stays at 2 (1.125) and 900
    // gives 3 (about 1.41).
    float scale = std::trunc(height / 320.f);
    // Below 320 the quotient would be infinite, which raises the scale to 1 as well.
    if (scale <= 0.f || height / (scale * 320.f) > 1.3f) {
        // The max keeps a negative height from yielding a scale below 1.
        scale = std::max(scale, 0.f) + 1.f;
    }
    return scale;
}

void QBAppSettings::soundEnabled(bool enabled) {
    m_soundEnabled = enabled;
    eng::KeyValueStore::instance().setBool(kSoundKey, enabled);
    // Switching sound off cuts effects already playing; switching it on replays nothing.
    if (!enabled) {
        eng::Audio::instance().stopAllEffects();
    }
}

void QBAppSettings::fasterSpeeds(bool enabled) {
    m_fasterSpeeds = enabled;
    eng::KeyValueStore::instance().setBool(kFasterSpeedsKey, enabled);
}

void QBAppSettings::musicEnabled(bool enabled) {
    m_musicEnabled = enabled;
    eng::KeyValueStore::instance().setBool(kMusicKey, enabled);
    if (!enabled) {
        eng::Audio::instance().stopBackgroundMusic(true);
    } else if (m_currentSceneType == SceneMenu) {
        QBSoundManager::instance()->playMenuMusic();
    } else if (m_currentSceneType == SceneLevel) {
        QBSoundManager::instance()->playLevelMusic();
    }
}

void QBAppSettings::currentSceneType(SceneType type) {
    // Reporting the same type twice makes previous and current equal, losing the scene before.
    m_previousSceneType = m_currentSceneType;
    m_currentSceneType = type;
}

void QBAppSettings::calmMotion(bool enabled) {
    m_calmMotion = enabled;
    eng::KeyValueStore::instance().setBool(kCalmMotionKey, enabled);
}

void QBAppSettings::colourAid(bool enabled) {
    m_colourAid = enabled;
    eng::KeyValueStore::instance().setBool(kColourAidKey, enabled);
}

void QBAppSettings::largeTouch(bool enabled) {
    m_largeTouch = enabled;
    eng::KeyValueStore::instance().setBool(kLargeTouchKey, enabled);
}
