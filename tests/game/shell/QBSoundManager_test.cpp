/*
 * Checks which sound file, pan and pitch a request ends in, and when music starts, goes on or
 * stops. The backend records what is played. Music is driven by QBScene::enterSceneType(): it
 * registers the scene type in the settings, and the track follows from the current and previous
 * types and from whether something is still playing. Tests that run several cases therefore reset
 * the settings singleton between them.
 */
#include "game/shell/QBSoundManager.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/base/Random.h"
#include "engine/scene/Director.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBScene.h"
#include "support/AppTestFixture.h"

namespace {

using Settings = QBAppSettings;

TEST(QBSoundManagerNames, ExplosionsAndLaunches) {
    using SM = QBSoundManager;
    // The random number is cut down to a variant by remainder, plus one: 7 with 2 variants gives 1
    // + 1 = 2, and 11 with 4 small ones gives 3 + 1 = 4.
    EXPECT_EQ(SM::explosionEffectName(SM::SoundExplosion, 0), "sound/exp_1_1");
    EXPECT_EQ(SM::explosionEffectName(SM::SoundExplosion, 7), "sound/exp_1_2");
    EXPECT_EQ(SM::explosionEffectName(SM::SoundSmallExplosion, 4), "sound/small_exp_1_1");
    EXPECT_EQ(SM::explosionEffectName(SM::SoundSmallExplosion, 11), "sound/small_exp_1_4");
    for (const auto type : {SM::SoundNone, SM::SoundButton, SM::SoundBadAction}) {
        EXPECT_EQ(SM::explosionEffectName(type, 1), "") << type;
    }

    EXPECT_EQ(SM::projectileEffectName(QBDamageType::Laser, 3, 0), "sound/laser_3_1");
    EXPECT_EQ(SM::projectileEffectName(QBDamageType::Laser, 3, 5), "sound/laser_3_2");
    EXPECT_EQ(SM::projectileEffectName(QBDamageType::Plasma, 5, 1), "sound/plasma_5");
    EXPECT_EQ(SM::projectileEffectName(QBDamageType::Rocket, 1, 1), "sound/rocket_1");
    for (const auto type : {QBDamageType::None, QBDamageType::Meteor, QBDamageType::Mine}) {
        EXPECT_EQ(SM::projectileEffectName(type, 1, 0), "") << type;
    }
}

class QBSoundManagerTest : public AppTest {
protected:
    QBSoundManager* sound() { return QBSoundManager::instance(); }
    // Registers scene types one after the other, as the factories do.
    void enter(std::initializer_list<Settings::SceneType> types) {
        // Order matters: each call turns the type before it into the previous one, which the music
        // choice looks at.
        for (const auto type : types) {
            QBScene::enterSceneType(type);
        }
    }
};

TEST_F(QBSoundManagerTest, EffectsPlayOnceWithExtension) {
    sound()->playEffect(QBSoundManager::SoundButton);
    sound()->playEffect(QBSoundManager::SoundBadAction);
    sound()->playEffect("sound/plasma_2");
    EXPECT_EQ(takeSounds(),
              (std::vector<std::string>{"sound/btn_onPress_2.ogg", "sound/bad_action.ogg",
                                        "sound/plasma_2.ogg"}));
}

TEST_F(QBSoundManagerTest, SoundNoneIsSilent) {
    sound()->playEffect(QBSoundManager::SoundNone);
    sound()->playExplosionEffect(QBSoundManager::SoundNone);
    sound()->preloadEffect(QBSoundManager::SoundNone);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_TRUE(m_headless->preloadedEffects().empty());
}

TEST_F(QBSoundManagerTest, RandomVariantsDrawFreshEachTime) {
    // The seed makes the draws repeatable; 64 rounds leave ample room for both laser variants and
    // all four small explosions to turn up.
    eng::Random::seed(7);
    std::set<std::string> lasers;
    std::set<std::string> explosions;
    for (int i = 0; i < 64; ++i) {
        sound()->playProjectileEffect(QBDamageType::Laser, 2);
        sound()->playExplosionEffect(QBSoundManager::SoundSmallExplosion);
    }
    // rfind() with position 0 is a prefix test. Whatever is not a laser lands in explosions, where
    // a stray name would spoil the count of 4.
    for (const std::string& name : takeSounds()) {
        (name.rfind("sound/laser_", 0) == 0 ? lasers : explosions).insert(name);
    }
    EXPECT_EQ(lasers, (std::set<std::string>{"sound/laser_2_1.ogg", "sound/laser_2_2.ogg"}));
    EXPECT_EQ(explosions.size(), 4u);
}

TEST_F(QBSoundManagerTest, ShotsAndExplosionsPanToWhereTheyAreAndShotsSpreadInPitch) {
    using SM = QBSoundManager;
    const float width = eng::Director::instance().visibleSize().width;
    struct Case {
        float x;
        float pan;
    };
    // Pan runs in a straight line from -kPanWidth at the left edge to +kPanWidth at the right: x
    // at 0.75 of the width is halfway between middle and edge, hence kPanWidth / 2. Positions off
    // the screen are held at the nearer edge's value.
    const Case cases[] = {{0.f, -SM::kPanWidth},    {width / 2, 0.f},
                          {width, SM::kPanWidth},   {width * 0.75f, SM::kPanWidth / 2},
                          {-500.f, -SM::kPanWidth}, {width * 3, SM::kPanWidth}};
    for (const Case& c : cases) {
        m_backend->plays.clear();
        sound()->playExplosionEffect(SM::SoundSmallExplosion, c.x);
        sound()->playProjectileEffect(QBDamageType::Plasma, 2, c.x);
        ASSERT_EQ(m_backend->plays.size(), 2u);
        for (const auto& play : m_backend->plays) {
            EXPECT_NEAR(play.pan, c.pan, 1e-5f) << c.x;
            EXPECT_EQ(play.gain, 1.f);
        }
        EXPECT_EQ(m_backend->plays[0].pitch, 1.f) << "explosions keep their pitch";
    }
    // A screen without width has no sides to pan to, so the result is the centre and not a
    // division by zero.
    EXPECT_EQ(SM::panFor(100.f, 0.f), 0.f);

    // Without a position, and for the interface, centred at pitch 1.
    m_backend->plays.clear();
    sound()->playEffect(SM::SoundButton);
    sound()->playEffect(SM::SoundBadAction);
    sound()->playExplosionEffect(SM::SoundExplosion);
    for (const auto& play : m_backend->plays) {
        EXPECT_EQ(play.pan, 0.f);
        EXPECT_EQ(play.pitch, 1.f);
    }

    // Repeated shots: pitches within the spread, and not all alike.
    m_backend->plays.clear();
    std::set<float> pitches;
    for (int i = 0; i < 32; ++i) {
        sound()->playProjectileEffect(QBDamageType::Laser, 1, width / 2);
    }
    for (const auto& play : m_backend->plays) {
        EXPECT_GE(play.pitch, 1.f - SM::kPitchSpread);
        EXPECT_LE(play.pitch, 1.f + SM::kPitchSpread);
        pitches.insert(play.pitch);
    }
    // Asking for more than 16 different pitches in 32 shots leaves room for chance repeats.
    EXPECT_GT(pitches.size(), 16u);
}

TEST_F(QBSoundManagerTest, PitchDrawsLeaveTheGamesRandomSequenceAlone) {
    eng::Random::seed(11);
    // The first value after the seed is kept, then the same seed rewinds the sequence. If a shot
    // took its pitch from eng::Random, the next value would be a later one, and sound would change
    // what the game draws.
    const int first = eng::Random::next();
    eng::Random::seed(11);
    sound()->playProjectileEffect(QBDamageType::Plasma, 1, 10.f);
    sound()->playProjectileEffect(QBDamageType::Rocket, 1, 10.f);
    EXPECT_EQ(eng::Random::next(), first);
}

TEST_F(QBSoundManagerTest, SoundOffSilencesEffectsButNotMusic) {
    enter({Settings::SceneMenu});
    Settings::instance()->soundEnabled(false);
    // The setter itself reaches the backend: effects are stopped at once, while the menu music is
    // left running.
    EXPECT_EQ(m_backend->effectStops, 1);
    sound()->playEffect(QBSoundManager::SoundButton);
    sound()->playExplosionEffect(QBSoundManager::SoundExplosion);
    sound()->playProjectileEffect(QBDamageType::Rocket, 1);
    sound()->preloadEffect(QBSoundManager::SoundButton);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_TRUE(m_headless->preloadedEffects().empty());
    EXPECT_EQ(music(), "sound/music_menu");

    // Switching back on plays new requests and replays nothing.
    Settings::instance()->soundEnabled(true);
    EXPECT_TRUE(takeSounds().empty());
    EXPECT_EQ(m_backend->effectStops, 1);
    sound()->playEffect(QBSoundManager::SoundButton);
    EXPECT_EQ(takeSounds().size(), 1u);
}

TEST_F(QBSoundManagerTest, MusicGoesOnAcrossScenesOfTheSameKind) {
    struct Case {
        std::vector<Settings::SceneType> scenes;
        int starts;
        const char* track;
    };
    // A start is counted when the kind changes to one with its own track. The bestiary has none,
    // so the menu music runs on, but returning to the menu is a change of kind and starts it anew.
    const Case cases[] = {
        {{Settings::SceneMenu}, 1, "sound/music_menu"},
        // main menu -> level select
        {{Settings::SceneMenu, Settings::SceneMenu}, 1, "sound/music_menu"},
        {{Settings::SceneMenu, Settings::SceneLevel}, 2, "sound/music_level"},
        // restart or next level
        {{Settings::SceneMenu, Settings::SceneLevel, Settings::SceneLevel}, 2, "sound/music_level"},
        {{Settings::SceneLevel, Settings::SceneMenu}, 2, "sound/music_menu"},
        // main menu -> bestiary keeps the menu music; bestiary -> main menu restarts it
        {{Settings::SceneMenu, Settings::SceneBestiary}, 1, "sound/music_menu"},
        {{Settings::SceneMenu, Settings::SceneBestiary, Settings::SceneMenu},
         2,
         "sound/music_menu"},
    };
    for (const Case& c : cases) {
        // Without the release the last case's scene type would count as the previous one, and a
        // case that begins with Menu could look like a scene of the same kind.
        QBAppSettings::ReleaseInstance();
        m_headless->stopMusic();
        m_backend->musicStarts = 0;
        for (const auto type : c.scenes) {
            QBScene::enterSceneType(type);
        }
        EXPECT_EQ(m_backend->musicStarts, c.starts) << c.scenes.size() << " " << c.track;
        EXPECT_EQ(music(), c.track);
        EXPECT_TRUE(m_headless->isMusicLooping());
    }
}

TEST_F(QBSoundManagerTest, SameKindRestartsWhenNothingIsPlaying) {
    enter({Settings::SceneMenu});
    // Same kind alone is not enough to skip the start: with the player stopped, skipping would
    // leave the menu silent.
    m_headless->stopMusic();
    enter({Settings::SceneMenu});
    EXPECT_EQ(m_backend->musicStarts, 2);
    EXPECT_EQ(music(), "sound/music_menu");
}

TEST_F(QBSoundManagerTest, MusicOffStartsNothing) {
    Settings::instance()->musicEnabled(false);
    enter({Settings::SceneMenu, Settings::SceneLevel, Settings::SceneBestiary});
    EXPECT_EQ(m_backend->musicStarts, 0);
    EXPECT_EQ(sound()->currentMusic(), "");
}

TEST_F(QBSoundManagerTest, MusicSwitchFollowsTheSceneOnScreen) {
    struct Case {
        Settings::SceneType scene;
        const char* track;
    };
    // Switching music on asks which scene is on screen, not what played before: the menu music
    // heard in the bestiary does not come back there.
    const Case cases[] = {
        {Settings::SceneMenu, "sound/music_menu"},
        {Settings::SceneLevel, "sound/music_level"},
        {Settings::SceneBestiary, ""},
    };
    for (const Case& c : cases) {
        // The previous round switched music back on and the setter stored it, so the new settings
        // begin with music on.
        QBAppSettings::ReleaseInstance();
        enter({Settings::SceneMenu, c.scene});
        Settings::instance()->musicEnabled(false);
        EXPECT_EQ(music(), "") << c.scene;
        Settings::instance()->musicEnabled(true);
        EXPECT_EQ(music(), c.track) << c.scene;
        EXPECT_EQ(sound()->currentMusic(), c.track) << c.scene;
    }
}

}  // namespace
