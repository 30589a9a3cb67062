/*
 * Checks how the game's settings are derived, cached and stored. Screen size and GUI scale are
 * asked of the installed backend, while the switches are read from the key-value store when the
 * settings object is made and then kept in it. A setter changes both the object and the store.
 * ReleaseInstance() followed by instance() therefore plays the part of a new run.
 */
#include "game/shell/QBAppSettings.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/platform/KeyValueStore.h"
#include "support/AppTestFixture.h"

namespace {

TEST(QBAppSettingsGuiScale, FollowsTheHeight) {
    const std::pair<float, float> cases[] = {
        {320, 1},
        {480, 2},
        {720, 2},
        {800, 2},
        {900, 3},
        {1080, 3},
        {1440, 4},
        // Below one step of 320 the scale is still 1.
        {300, 1},
        {1, 1},
        {0, 1},
        // The raise happens only above 1.3 steps.
        {416, 1},
        {417, 2},
        {832, 2},
        {833, 3},
        {640, 2},
        {1280, 4},
    };
    for (const auto& [height, scale] : cases) {
        EXPECT_EQ(QBAppSettings::guiScaleForHeight(height), scale) << height;
    }
}

class QBAppSettingsTest : public AppTest {};

// The second backend is installed without releasing the settings, so a cached size or scale would
// show up as the old 1280x720 and 2. At 900 the scale is 3, since 900 is above 832.
TEST_F(QBAppSettingsTest, MetricsComeFromTheBackendOnEveryAccess) {
    EXPECT_EQ(QBAppSettings::visibleSize(), eng::Size(1280, 720));
    EXPECT_EQ(QBAppSettings::guiScale(), 2.f);
    installBackend(1280, 900);
    EXPECT_EQ(QBAppSettings::visibleSize(), eng::Size(1280, 900));
    EXPECT_EQ(QBAppSettings::guiScale(), 3.f);
}

TEST_F(QBAppSettingsTest, SwitchesAreReadFromTheStoreAndLogged) {
    eng::KeyValueStore::instance().setBool("soundEnabled", false);
    QBAppSettings* settings = QBAppSettings::instance();
    EXPECT_FALSE(settings->soundEnabled());
    EXPECT_TRUE(settings->musicEnabled());
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "set soundEnabled 0"), m_log.end());
    EXPECT_NE(std::find(m_log.begin(), m_log.end(), "set musicEnabled 1"), m_log.end());
    // Later accesses neither re-read nor log again.
    const size_t lines = m_log.size();
    eng::KeyValueStore::instance().setBool("soundEnabled", true);
    EXPECT_FALSE(QBAppSettings::instance()->soundEnabled());
    EXPECT_EQ(m_log.size(), lines);
}

TEST_F(QBAppSettingsTest, SettersPersistWithoutFlushing) {
    const std::filesystem::path saveDir = m_dir / "save";
    eng::KeyValueStore::instance().open(saveDir.string());
    QBAppSettings* settings = QBAppSettings::instance();
    // A store without the faster speeds' key (every store before them) plays today's x2.
    EXPECT_FALSE(settings->fasterSpeeds());
    settings->soundEnabled(false);
    settings->musicEnabled(false);
    settings->fasterSpeeds(true);
    // The fallback passed to getBool() is the opposite of the value just set, so a key that was
    // not written fails the check.
    EXPECT_FALSE(eng::KeyValueStore::instance().getBool("soundEnabled", true));
    EXPECT_FALSE(eng::KeyValueStore::instance().getBool("musicEnabled", true));
    EXPECT_TRUE(eng::KeyValueStore::instance().getBool("fasterSpeeds", false));
    EXPECT_FALSE(std::filesystem::exists(saveDir / "store.json"));

    // A new run reads what was stored.
    QBAppSettings::ReleaseInstance();
    EXPECT_FALSE(QBAppSettings::instance()->soundEnabled());
    EXPECT_FALSE(QBAppSettings::instance()->musicEnabled());
    EXPECT_TRUE(QBAppSettings::instance()->fasterSpeeds());
}

// Each comfort switch is off on a store that never heard of it, is kept under its own key, is
// read back by a new run and leaves the other two alone.
TEST_F(QBAppSettingsTest, ComfortSwitchesDefaultOffAndPersistEachUnderItsOwnKey) {
    using Getter = bool (QBAppSettings::*)() const;
    using Setter = void (QBAppSettings::*)(bool);
    // Getter and setter share one name, and the member types Getter and Setter pick the right
    // overload for each column.
    const struct {
        const char* key;
        Getter get;
        Setter set;
    } cases[] = {
        {"calmMotion", &QBAppSettings::calmMotion, &QBAppSettings::calmMotion},
        {"colourAid", &QBAppSettings::colourAid, &QBAppSettings::colourAid},
        {"largeTouch", &QBAppSettings::largeTouch, &QBAppSettings::largeTouch},
    };
    eng::KeyValueStore& store = eng::KeyValueStore::instance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        QBAppSettings::ReleaseInstance();
        // All three keys start as false, so a switch that reads another's key is caught.
        for (const auto& other : cases) {
            store.setBool(other.key, false);
        }
        store.setBool(c.key, true);
        QBAppSettings::ReleaseInstance();
        EXPECT_TRUE((QBAppSettings::instance()->*c.get)()) << "a new run reads it";
        for (const auto& other : cases) {
            // Comparing the pointers is enough to skip the same row, because both loops walk the
            // same table.
            if (other.key != c.key) {
                EXPECT_FALSE((QBAppSettings::instance()->*other.get)()) << other.key;
            }
        }
        (QBAppSettings::instance()->*c.set)(false);
        EXPECT_FALSE(store.getBool(c.key, true));
        EXPECT_FALSE((QBAppSettings::instance()->*c.get)());
    }
    // A store from before these switches: every one off, as the game always played.
    const std::filesystem::path saveDir = m_dir / "older";
    store.open(saveDir.string());
    // The keys must be absent here: a false left over from the rounds above would hide what the
    // default is.
    for (const auto& c : cases) {
        EXPECT_FALSE(store.contains(c.key)) << c.key;
    }
    QBAppSettings::ReleaseInstance();
    for (const auto& c : cases) {
        EXPECT_FALSE((QBAppSettings::instance()->*c.get)()) << c.key;
    }
}

// Setting a type first moves the current one to previous: None/None becomes Menu/None and then
// Level/Menu. One step is kept, so the first None is gone.
TEST_F(QBAppSettingsTest, SceneTypeMovesIntoPrevious) {
    QBAppSettings* settings = QBAppSettings::instance();
    EXPECT_EQ(settings->currentSceneType(), QBAppSettings::SceneNone);
    EXPECT_EQ(settings->previousSceneType(), QBAppSettings::SceneNone);
    settings->currentSceneType(QBAppSettings::SceneMenu);
    settings->currentSceneType(QBAppSettings::SceneLevel);
    EXPECT_EQ(settings->currentSceneType(), QBAppSettings::SceneLevel);
    EXPECT_EQ(settings->previousSceneType(), QBAppSettings::SceneMenu);
    EXPECT_TRUE(settings->initialised());
}

}  // namespace
