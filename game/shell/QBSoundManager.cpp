#include "game/shell/QBSoundManager.h"

#include "engine/base/Random.h"
#include "engine/platform/Audio.h"
#include "game/shell/QBAppSettings.h"

namespace {

constexpr const char* kExtension = ".ogg";

bool effectsOn() {
    return QBAppSettings::instance()->soundEnabled();
}

}  // namespace

QBSoundManager::QBSoundManager(Key) {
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

void QBSoundManager::playEffect(SoundType type) {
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

void QBSoundManager::playExplosionEffect(SoundType type) {
    if (type == SoundExplosion || type == SoundSmallExplosion) {
        playEffect(explosionEffectName(type, eng::Random::next()));
    }
}

void QBSoundManager::playProjectileEffect(QBDamageType::Type type, int turretLevel) {
    // Only the laser has variants; the other kinds do not spend a draw, so seeded runs keep
    // the same sequence whatever sounds are switched on.
    const int r = type == QBDamageType::Laser ? eng::Random::next() : 0;
    playEffect(projectileEffectName(type, turretLevel, r));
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
    return eng::Audio::instance().isBackgroundMusicPlaying() ? m_music : std::string();
}
