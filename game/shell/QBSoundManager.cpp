/*
 * An effect request becomes a name, the sound switch is read, and the name with its extension goes
 * to the engine's audio. The random draws for variants and pitch are taken before the switch is
 * read, so a silent shot costs the same draws as an audible one. Scene music takes a separate
 * path: the music switch and the previous scene type decide whether a track is started again, so
 * the scene type must be registered before playMenuMusic or playLevelMusic is called.
 */
#include "game/shell/QBSoundManager.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/platform/Audio.h"
#include "engine/scene/Director.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBRandomSeed.h"

namespace {

constexpr const char* kExtension = ".ogg";

bool effectsOn() {
    return QBAppSettings::instance()->soundEnabled();
}

}  // namespace

// The pitch state starts from the run's seed value, so a fixed seed repeats the pitches too.
QBSoundManager::QBSoundManager(Key) : m_pitchState(QBRandomSeed::value()) {
    // Explosions are named at play time, with a random variant.
    m_effects[SoundButton] = "sound/btn_onPress_2";
    m_effects[SoundBadAction] = "sound/bad_action";
}

QBSoundManager* QBSoundManager::instance() {
    return eng::LazySingleton<QBSoundManager>::get();
}

void QBSoundManager::ReleaseInstance() {
    eng::LazySingleton<QBSoundManager>::release();
}

void QBSoundManager::playEffect(const std::string& name) {
    if (!name.empty() && effectsOn()) {
        eng::Audio::instance().playEffect(name + kExtension, 1.f, 0.f, 1.f);
    }
}

void QBSoundManager::playEffectAt(const std::string& name, float pitch,
                                  std::optional<float> screenX) {
    if (name.empty() || !effectsOn()) {
        return;
    }
    const float pan =
        screenX ? panFor(*screenX, eng::Director::instance().visibleSize().width) : 0.f;
    eng::Audio::instance().playEffect(name + kExtension, pitch, pan, 1.f);
}

uint32_t QBSoundManager::nextPitchDraw() {
    // Unsigned arithmetic wraps modulo 2^32 by definition, which this linear congruential step
    // relies on.
    m_pitchState = m_pitchState * 1664525u + 1013904223u;
    // The low bits of such a generator repeat with short periods, so the lowest eight are dropped.
    return m_pitchState >> 8;
}

float QBSoundManager::panFor(float x, float width) {
    // Written as a negation so that a NaN width is centred as well.
    if (!(width > 0.f) || std::isnan(x)) {
        return 0.f;
    }
    // On a width of 320, x = 240 gives 0.5 * 0.6 = 0.3, and x = 400 is clamped to the edge value
    // 0.6.
    return std::clamp(2.f * x / width - 1.f, -1.f, 1.f) * kPanWidth;
}

float QBSoundManager::pitchFor(uint32_t r) {
    constexpr uint32_t kSteps = 1000;
    // r = 0 ends as pitch 0.97, 500 as 1 and 1000 as 1.03; 1001 wraps round to 0.97.
    const float unit = float(r % (kSteps + 1)) / float(kSteps);  // 0 to 1
    return 1.f + (2.f * unit - 1.f) * kPitchSpread;
}

void QBSoundManager::playEffect(SoundType type) {
    // Types without an entry, such as the explosions, stay silent here.
    if (const auto it = m_effects.find(type); it != m_effects.end()) {
        playEffect(it->second);
    }
}

void QBSoundManager::preloadEffect(const std::string& name) {
    if (!name.empty() && effectsOn()) {
        eng::Audio::instance().preloadEffect(name + kExtension);
    }
}

void QBSoundManager::preloadEffect(SoundType type) {
    if (const auto it = m_effects.find(type); it != m_effects.end()) {
        preloadEffect(it->second);
    }
}

std::string QBSoundManager::explosionEffectName(SoundType type, int r) {
    // Variants are numbered from 1: r = 5 gives 5 % 2 + 1 = 2, so exp_1_2, and 5 % 4 + 1 = 2, so
    // small_exp_1_2.
    switch (type) {
        case SoundExplosion:
            return "sound/exp_1_" + std::to_string(r % 2 + 1);
        case SoundSmallExplosion:
            return "sound/small_exp_1_" + std::to_string(r % 4 + 1);
        default:
            return {};
    }
}

std::string QBSoundManager::projectileEffectName(QBDamageType::Type type, int turretLevel, int r) {
    const std::string level = std::to_string(turretLevel);
    switch (type) {
        case QBDamageType::Laser:
            return "sound/laser_" + level + "_" + std::to_string(r % 2 + 1);
        case QBDamageType::Plasma:
            return "sound/plasma_" + level;
        case QBDamageType::Rocket:
            return "sound/rocket_" + level;
        default:
            return {};
    }
}

void QBSoundManager::playExplosionEffect(SoundType type, std::optional<float> screenX) {
    if (type == SoundExplosion || type == SoundSmallExplosion) {
        playEffectAt(explosionEffectName(type, eng::Random::next()), 1.f, screenX);
    }
}

void QBSoundManager::playProjectileEffect(QBDamageType::Type type, int turretLevel,
                                          std::optional<float> screenX) {
    // Only the laser has variants; the other kinds do not spend a draw, so seeded runs keep
    // the same sequence whatever sounds are switched on.
    const int r = type == QBDamageType::Laser ? eng::Random::next() : 0;
    playEffectAt(projectileEffectName(type, turretLevel, r), pitchFor(nextPitchDraw()), screenX);
}

void QBSoundManager::playBackgroundMusic(const std::string& name) {
    eng::Audio& audio = eng::Audio::instance();
    audio.stopBackgroundMusic(true);
    m_music = name;
    audio.playBackgroundMusic(name + kExtension, true);
}

void QBSoundManager::playSceneMusic(int sceneType, const char* name) {
    QBAppSettings* settings = QBAppSettings::instance();
    if (!settings->musicEnabled()) {
        return;
    }
    // Both conditions are needed: when nothing is playing, the track starts even if the scene type
    // repeats.
    if (settings->previousSceneType() == sceneType &&
        eng::Audio::instance().isBackgroundMusicPlaying()) {
        return;
    }
    playBackgroundMusic(name);
}

void QBSoundManager::playMenuMusic() {
    playSceneMusic(QBAppSettings::SceneMenu, kMenuMusic);
}

void QBSoundManager::playLevelMusic() {
    playSceneMusic(QBAppSettings::SceneLevel, kLevelMusic);
}

std::string QBSoundManager::currentMusic() const {
    // m_music keeps the last name after playback ends, so the engine is asked first.
    return eng::Audio::instance().isBackgroundMusicPlaying() ? m_music : std::string();
}
