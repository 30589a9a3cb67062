// The game started on a platform made here, from nothing but the engine's Backend interface
// and the game's GamePlatform: this folder links no backend, so what passes here is all a new
// platform has to provide.
#include "game/drivers/GameSession.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/Backend.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "game/drivers/GamePlatform.h"
#include "game/drivers/PlatformRecorder.h"
#include "game/drivers/StateDump.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBSoundManager.h"

namespace {

constexpr double kTick = 1.0 / 60.0;

// A backend that shows nothing: a clock the test moves, input the test queues, textures that
// are only numbers, and a record of what was played and asked.
class FakeBackend final : public eng::Backend {
public:
    eng::Size visibleSize() const override { return {1280, 720}; }
    void pollEvents(std::vector<eng::InputEvent>& out) override {
        out.insert(out.end(), pending.begin(), pending.end());
        pending.clear();
    }
    double now() const override { return clock; }
    eng::TextureId createTexture(int, int, const uint8_t*) override {
        ++created;
        live.insert(++m_lastId);
        return m_lastId;
    }
    void destroyTexture(eng::TextureId id) override { live.erase(id); }
    void present(const eng::DrawList&, eng::Color4B) override { ++presented; }
    bool writeScreenshot(const std::string&) override { return false; }
    void preloadEffect(const std::string&) override {}
    void playEffect(const std::string& path, float, float, float) override {
        sounds.push_back(path);
    }
    void stopAllEffects() override {}
    void playMusic(const std::string&, bool) override { m_music = true; }
    void stopMusic() override { m_music = false; }
    bool isMusicPlaying() const override { return m_music; }
    void showMessageBox(const eng::MessageBox& box, std::function<void(int)>) override {
        dialog = box;
    }
    void openUrl(const std::string& url) override { urls.push_back(url); }

    double clock = 0.0;
    std::vector<eng::InputEvent> pending;
    int created = 0;
    std::set<eng::TextureId> live;
    int presented = 0;
    std::vector<std::string> sounds;
    std::vector<std::string> urls;
    std::optional<eng::MessageBox> dialog;

private:
    eng::TextureId m_lastId = 0;
    bool m_music = false;
};

class FakePlatform final : public GamePlatform, public PlatformRecorder {
public:
    eng::Backend& backend() override { return fake; }
    PlatformRecorder* recorder() override { return this; }
    void sendAnalytics(const std::string& kind, const std::string& name,
                       const std::map<std::string, std::string>& params) override {
        analytics.push_back({kind, name, params});
    }
    void finish() override { ++finishes; }

    Events takeEvents() override {
        return {std::exchange(fake.sounds, {}), std::exchange(analytics, {}),
                std::exchange(fake.urls, {})};
    }
    const std::optional<eng::MessageBox>& openDialog() const override { return fake.dialog; }
    // No test here answers a dialog.
    bool answerDialog(int) override { return false; }

    FakeBackend fake;
    std::vector<AnalyticsEvent> analytics;
    int finishes = 0;
};

class FakePlatformSession : public ::testing::Test {
protected:
    void SetUp() override {
        m_saveDir = std::filesystem::temp_directory_path() /
                    ("ow_session_test_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_saveDir);
        std::filesystem::create_directories(m_saveDir);
        options.saveDir = m_saveDir.string();
        options.assetsDir = OW_SOURCE_DIR "/assets";
        options.seed = 1;
    }
    void TearDown() override {
        QBAppSettings::ReleaseInstance();
        QBSoundManager::ReleaseInstance();
        QBPlayerInfo::ReleaseInstance();
        eng::FileUtils::instance().setSearchPaths({});
        eng::KeyValueStore::instance().clear();
        std::filesystem::remove_all(m_saveDir);
    }

    // `count` displayed frames, the clock a tick further before each.
    void displayFrames(GameSession& session, int count) {
        for (int i = 0; i < count; ++i) {
            platform.fake.clock += kTick;
            session.loop().displayFrame();
        }
    }

    // A tap at the centre of the dump's control captioned `caption`, as a window reports one.
    void tap(const StateDump::Json& dump, const std::string& caption) {
        for (const auto& control : dump["controls"]) {
            if (control["caption"] == caption) {
                const eng::Vec2 centre{control["x"].get<float>() + control["w"].get<float>() / 2,
                                       control["y"].get<float>() + control["h"].get<float>() / 2};
                platform.fake.pending.push_back({eng::InputEvent::Kind::TouchBegan, 0, centre});
                platform.fake.pending.push_back({eng::InputEvent::Kind::TouchEnded, 0, centre});
                return;
            }
        }
        FAIL() << "no control " << caption << " in " << dump["controls"];
    }

    std::filesystem::path m_saveDir;
    LaunchOptions options;
    FakePlatform platform;
};

TEST_F(FakePlatformSession, PlaysFrameByFrameAndAnswersADump) {
    GameSession session(options, platform);
    ASSERT_EQ(session.start(), std::nullopt);
    EXPECT_EQ(eng::Platform::backend(), &platform.fake);

    // The first displayed frame starts the clock and ticks nothing; each later one a tick.
    session.loop().displayFrame();
    displayFrames(session, 3);
    EXPECT_EQ(platform.fake.presented, 4);
    StateDump::Json dump = StateDump::capture(platform.recorder());
    EXPECT_EQ(dump["frame"], 3);
    EXPECT_EQ(dump["scene"], "QBMainMenu");
    EXPECT_EQ(dump["visibleSize"], StateDump::Json::array({1280, 720}));
    // The game's analytics reach the platform through the session's handlers.
    EXPECT_EQ(dump["events"]["analytics"][0]["name"], "main_menu_displayed");

    // A tap polled from the backend lands in the next tick and sounds through the backend.
    tap(dump, "Play");
    displayFrames(session, 2);
    dump = StateDump::capture(platform.recorder());
    EXPECT_EQ(dump["frame"], 5);
    ASSERT_EQ(dump["events"]["sounds"].size(), 1u);
    EXPECT_TRUE(dump["events"]["sounds"][0].get<std::string>().ends_with("/btn_onPress_2.ogg"))
        << dump["events"]["sounds"];
    EXPECT_TRUE(dump["events"]["analytics"].empty());

    session.finish();
}

TEST_F(FakePlatformSession, FinishingWritesTheStoreOnceAndTheEndReleasesEveryTexture) {
    {
        GameSession session(options, platform);
        ASSERT_EQ(session.start(), std::nullopt);
        displayFrames(session, 2);
        EXPECT_FALSE(session.loop().ending());

        session.finish();
        EXPECT_TRUE(session.loop().ending());
        EXPECT_TRUE(std::filesystem::exists(m_saveDir / "store.json"));
        EXPECT_EQ(platform.finishes, 1);
        session.finish();
        EXPECT_EQ(platform.finishes, 1);
        EXPECT_GT(platform.fake.created, 0);
    }
    // Nothing the game made is left in a backend it no longer uses.
    EXPECT_TRUE(platform.fake.live.empty());
    EXPECT_EQ(eng::Platform::backend(), nullptr);
}

TEST_F(FakePlatformSession, AStartThatFailsSaysWhyAndFinishesNothing) {
    options.assetsDir = (m_saveDir / "no-assets").string();
    GameSession session(options, platform);
    const auto error = session.start();
    ASSERT_TRUE(error);
    EXPECT_NE(error->find("font"), std::string::npos) << *error;
    session.finish();
    EXPECT_EQ(platform.finishes, 0);
    EXPECT_FALSE(std::filesystem::exists(m_saveDir / "store.json"));
}

}  // namespace
