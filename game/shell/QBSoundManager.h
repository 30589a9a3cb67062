#pragma once
// Turns the game's sound requests into file names and hands them to the engine's audio,
// honouring the sound and music switches of QBAppSettings. Names are kept without extension;
// ".ogg" is added when a file is played or preloaded.

#include <map>
#include <string>

#include "engine/base/LazySingleton.h"
#include "game/catalog/QBDamageType.h"

class QBSoundManager {
    // Only instance() makes one, through eng::LazySingleton: the constructor asks for this
    // tag, which only the class and its holder can name.
    struct Key {
        explicit Key() = default;
    };
    friend class eng::LazySingleton<QBSoundManager>;

public:
    enum SoundType : int {
        SoundNone = 0,
        SoundButton = 1,
        SoundExplosion = 2,
        SoundSmallExplosion = 3,
        SoundBadAction = 4,
    };

    static constexpr const char* kMenuMusic = "sound/music_menu";
    static constexpr const char* kLevelMusic = "sound/music_level";

    static QBSoundManager* instance();
    static void ReleaseInstance();
    explicit QBSoundManager(Key);

    void playEffect(const std::string& name);
    void playEffect(SoundType type);
    void preloadEffect(const std::string& name);
    void preloadEffect(SoundType type);
    // A fresh random variant per call.
    void playExplosionEffect(SoundType type);
    // The launch sound of one shot of a turret of `turretLevel`.
    void playProjectileEffect(QBDamageType::Type type, int turretLevel);

    void playBackgroundMusic(const std::string& name);
    // Keep the music already playing when the previous scene was of the same kind.
    void playMenuMusic();
    void playLevelMusic();

    // The track playing now (without extension), or "" when none is.
    std::string currentMusic() const;

    // The name rules, given the random draw r (a non-negative integer); "" means silence.
    static std::string explosionEffectName(SoundType type, int r);
    static std::string projectileEffectName(QBDamageType::Type type, int turretLevel, int r);

private:
    void playSceneMusic(int sceneType, const char* name);

    std::map<SoundType, std::string> m_effects;
    std::string m_music;
};
