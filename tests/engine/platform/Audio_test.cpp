/*
 * Checks that effect and music requests made through eng::Audio arrive at a headless backend, and
 * that missing files or a missing backend produce silence. The fixture creates two small files in
 * a temporary directory, puts that directory on the search paths and installs its backend in
 * eng::Platform. Tests then call the shared Audio instance and read the outcome from the backend's
 * recorded state or from captured log lines.
 */
#include "engine/platform/Audio.h"

#include <gtest/gtest.h>

#include "backends/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using platform_test::SearchPathGuard;
using platform_test::TempDir;
using platform_test::writeFile;

namespace {

class AudioTest : public ::testing::Test {
protected:
    AudioTest() : m_paths({dir.str()}), backend(eng::HeadlessBackend::create(32, 32)) {
        writeFile(dir.path("sound/hit.ogg"), "ogg");
        writeFile(dir.path("sound/music_menu.ogg"), "ogg");
        eng::Platform::setBackend(backend.get());
    }
    // Runs before the members are destroyed, so Platform no longer points at the backend when the
    // unique_ptr deletes it.
    ~AudioTest() override { eng::Platform::setBackend(nullptr); }

    // Unique per test: the missing-file log remembers names for the whole run.
    std::string missingName() const {
        return std::string("sound/missing_") +
               ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".ogg";
    }

    // Has to stay above m_paths: members are built in declaration order, and the guard's
    // initialiser calls dir.str().
    TempDir dir;

private:
    SearchPathGuard m_paths;

protected:
    std::unique_ptr<eng::HeadlessBackend> backend;
    eng::Audio& audio = eng::Audio::instance();
};

TEST_F(AudioTest, EffectsReachTheBackendByResolvedPath) {
    audio.preloadEffect("sound/hit.ogg");
    audio.playEffect("sound/hit.ogg");
    audio.playEffect("sound/hit.ogg", 1.f, -0.5f, 0.25f);
    EXPECT_EQ(backend->takeEvents().sounds,
              (std::vector<std::string>{"sound/hit.ogg", "sound/hit.ogg"}));
    EXPECT_EQ(backend->preloadedEffects(), std::vector<std::string>{"sound/hit.ogg"});
}

TEST_F(AudioTest, AMissingSoundIsNotHeardAndIsLoggedOnce) {
    const std::string name = missingName();
    eng::ScopedLogCapture logs;
    audio.preloadEffect(name);
    audio.playEffect(name);
    audio.playEffect(name);
    EXPECT_TRUE(backend->takeEvents().sounds.empty());
    // One preload and two plays of the same missing name, three requests in all, must add up to a
    // single log line.
    ASSERT_EQ(logs.lines().size(), 1u);
    EXPECT_NE(logs.lines()[0].find(name), std::string::npos);
}

TEST_F(AudioTest, MusicReplacesTheTrackAndAMissingTrackLeavesSilence) {
    audio.playBackgroundMusic("sound/music_menu.ogg", true);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    EXPECT_EQ(backend->music(), "sound/music_menu.ogg");
    EXPECT_TRUE(backend->isMusicLooping());

    eng::ScopedLogCapture logs;
    audio.playBackgroundMusic(missingName(), true);
    // The menu track was playing just before, so false here means the failed request also ended
    // the old track.
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(logs.contains(missingName()));

    audio.playBackgroundMusic("sound/music_menu.ogg", false);
    audio.stopBackgroundMusic(true);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioTest, WithoutABackendEveryCallIsSilent) {
    // Only Platform lets go of the backend; the fixture still owns it, so its event list can be
    // inspected at the end.
    eng::Platform::setBackend(nullptr);
    audio.preloadEffect("sound/hit.ogg");
    audio.playEffect("sound/hit.ogg");
    audio.playBackgroundMusic("sound/music_menu.ogg", true);
    audio.stopAllEffects();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    EXPECT_TRUE(backend->takeEvents().sounds.empty());
}

}  // namespace
