#pragma once
// Turns the game's sound requests into file names and hands them to the engine's audio,
// honouring the sound and music switches of QBAppSettings. Names are kept without extension;
// ".ogg" is added when a file is played or preloaded.

#include <cstdint>
#include <map>
#include <optional>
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
    // A fresh random variant per call; with `screenX` (world points) the sound pans to where
    // it happens.
    void playExplosionEffect(SoundType type, std::optional<float> screenX = std::nullopt);
    // The launch sound of one shot of a turret of `turretLevel`, panned to `screenX` when given
    // and pitched a little up or down at random, so a burst of the same shot does not drone.
    void playProjectileEffect(QBDamageType::Type type, int turretLevel,
                              std::optional<float> screenX = std::nullopt);

    void playBackgroundMusic(const std::string& name);
    // Keep the music already playing when the previous scene was of the same kind.
    void playMenuMusic();
    void playLevelMusic();

    // The track playing now (without extension), or "" when none is.
    std::string currentMusic() const;

    // The name rules, given the random draw r (a non-negative integer); "" means silence.
    static std::string explosionEffectName(SoundType type, int r);
    static std::string projectileEffectName(QBDamageType::Type type, int turretLevel, int r);
    // The pan of a sound at x on a screen `width` points wide: -kPanWidth at the left edge to
    // kPanWidth at the right, centred without a width.
    static float panFor(float x, float width);
    // The pitch of a shot for the draw r: within kPitchSpread of 1.
    static float pitchFor(uint32_t r);

    static constexpr float kPanWidth = 0.6f;
    static constexpr float kPitchSpread = 0.03f;

private:
    void playSceneMusic(int sceneType, const char* name);
    void playEffectAt(const std::string& name, float pitch, std::optional<float> screenX);
    // Its own draws, not the game's generator: the pitches never change what a seeded run does.
    uint32_t nextPitchDraw();

    std::map<SoundType, std::string> m_effects;
    uint32_t m_pitchState;
    std::string m_music;
};
