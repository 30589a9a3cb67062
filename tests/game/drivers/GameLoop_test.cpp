#include "game/drivers/GameLoop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/input/Control.h"
#include "engine/text/FontCache.h"
#include "game/app/AppDelegate.h"
#include "game/battle/QBEnemy.h"
#include "game/battle/QBLevel.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/drivers/ScriptRunner.h"
#include "game/drivers/StateDump.h"
#include "game/shell/QBTextureLoader.h"
#include "support/AppTestFixture.h"

namespace {

// A press of the control captioned `caption`, made when the wall clock (or, for a display
// that counts ticks, the director's tick count) reaches `at`.
struct TimedPress {
    double at;
    std::string caption;
};

// The headless backend seen through a display of `rate` frames a second: its clock moves one
// display frame a present, and the presses come from "the mouse" at their wall times, or at
// their ticks. `onFrame`, if given, runs at the start of every displayed frame.
class DisplayBackend final : public eng::Backend {
public:
    enum class PressClock { Wall, Ticks };

    DisplayBackend(eng::HeadlessBackend& inner, double rate, std::vector<TimedPress> presses,
                   double endAt, PressClock clock = PressClock::Wall,
                   std::function<void()> onFrame = {})
        : m_inner(inner),
          m_rate(rate),
          m_presses(std::move(presses)),
          m_endAt(endAt),
          m_clock(clock),
          m_onFrame(std::move(onFrame)) {}

    eng::Size visibleSize() const override { return m_inner.visibleSize(); }
    void pollEvents(std::vector<eng::InputEvent>& out) override {
        if (m_onFrame) {
            m_onFrame();
        }
        while (m_next < m_presses.size() && m_presses[m_next].at <= pressClock()) {
            const eng::Control* control = ScriptRunner::findControl(m_presses[m_next].caption);
            ASSERT_TRUE(control) << m_presses[m_next].caption << " at " << now();
            const eng::Rect box = control->worldBoundingBox();
            out.push_back({eng::InputEvent::Kind::TouchBegan, 0, {box.midX(), box.midY()}});
            out.push_back({eng::InputEvent::Kind::TouchEnded, 0, {box.midX(), box.midY()}});
            ++m_next;
        }
        if (pressClock() >= m_endAt) {
            out.push_back({eng::InputEvent::Kind::Quit, 0, {}});
        }
    }
    double now() const override { return m_displayed / m_rate; }
    long displayed() const { return m_displayed; }
    eng::TextureId createTexture(int w, int h, const uint8_t* rgba) override {
        return m_inner.createTexture(w, h, rgba);
    }
    void destroyTexture(eng::TextureId id) override { m_inner.destroyTexture(id); }
    void present(const eng::DrawList&, eng::Color4B) override { ++m_displayed; }
    bool writeScreenshot(const std::string&) override { return false; }
    void preloadEffect(const std::string& path) override { m_inner.preloadEffect(path); }
    void playEffect(const std::string& path, float pitch, float pan, float gain) override {
        m_inner.playEffect(path, pitch, pan, gain);
    }
    void stopAllEffects() override {}
    void playMusic(const std::string& path, bool loop) override { m_inner.playMusic(path, loop); }
    void stopMusic() override { m_inner.stopMusic(); }
    bool isMusicPlaying() const override { return m_inner.isMusicPlaying(); }
    void showMessageBox(const eng::MessageBox& box, std::function<void(int)> onAnswer) override {
        m_inner.showMessageBox(box, std::move(onAnswer));
    }
    void openUrl(const std::string& url) override { m_inner.openUrl(url); }

private:
    double pressClock() const {
        return m_clock == PressClock::Wall
                   ? now()
                   : static_cast<double>(eng::Director::instance().frameCount());
    }

    eng::HeadlessBackend& m_inner;
    double m_rate;
    std::vector<TimedPress> m_presses;
    size_t m_next = 0;
    double m_endAt;
    PressClock m_clock;
    std::function<void()> m_onFrame;
    long m_displayed = 0;
};

class GameLoopTest : public AppTest {
protected:
    void TearDown() override {
        QBTextureLoader::Inst()->UnloadAllTextures();
        eng::FontCache::instance().clear();
        AppTest::TearDown();
    }

    // Plays level 0:0 with seed 7 on a display of `rate` frames a second until `endAt` seconds
    // of wall time; returns the frame count and the level's dump.
    std::string play(double rate, const std::vector<TimedPress>& presses, double endAt) {
        DisplayBackend display(*m_headless, rate, presses, endAt);
        return play(display);
    }
    std::string play(DisplayBackend& display) {
        eng::Director::instance().purge();
        QBPlayerInfo::ReleaseInstance();
        QBAppSettings::ReleaseInstance();
        QBSoundManager::ReleaseInstance();
        eng::KeyValueStore::instance().clear();
        // Ship tags count every ship the process made: each play numbers its own from 1.
        QBEnemy::lastId = 0;
        eng::Platform::setBackend(&display);
        LaunchOptions options;
        options.assetsDir = std::string(OW_SOURCE_DIR) + "/assets";
        options.saveDir = (m_dir / "save").string();
        options.seed = 7;
        options.start = {StartTarget::Kind::Level, 0, 0};
        std::string result;
        {
            AppDelegate delegate;
            EXPECT_FALSE(delegate.applicationDidFinishLaunching(options));
            GameLoop loop(display, {});
            loop.runUntilEnd();
            result = std::to_string(eng::Director::instance().frameCount()) + " " +
                     StateDump::level().dump();
        }
        QBTextureLoader::Inst()->UnloadAllTextures();
        eng::Director::instance().purge();
        eng::FontCache::instance().clear();
        eng::Platform::setBackend(m_backend.get());
        return result;
    }
};

TEST_F(GameLoopTest, TheSameTapsPlayTheSameGameAtEveryDisplayRate) {
    // Through the tutorial, a laser on slot 1, a wave at double speed with a pause in it.
    const std::vector<TimedPress> presses = {
        {0.5, "Next"},        {1.0, "Next"}, {1.5, "To battle"}, {2.0, "slot 1"}, {2.5, "Laser"},
        {3.5, "Start\nwave"}, {5.0, "x2"},   {8.0, "pause"},     {9.0, "close"},
    };
    const std::string at60 = play(60, presses, 20.0);
    // 20 s of wall time are 1200 ticks, and two a wall tick at x2: at least the 180 more of the
    // three seconds from the press to the pause.
    ASSERT_GE(std::stoll(at60), 1200 + 180) << at60;
    // The wave was fought: ships were killed by the turret built.
    EXPECT_EQ(at60.find("\"killed\":0,"), std::string::npos) << at60;
    EXPECT_NE(at60.find("\"turrets\":[{"), std::string::npos);
    // The game, not the count of its ticks: a 75 Hz display shows no frame at 0.5 s, so the
    // presses at the half seconds reach it a frame late and the wave ends a tick later; at x2
    // the 20 s then hold one tick more, while the game comes out the same.
    const auto game = [](const std::string& played) { return played.substr(played.find(' ')); };
    for (const double rate : {30.0, 144.0, 75.0}) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(game(play(rate, presses, 20.0)), game(at60));
    }
}

TEST_F(GameLoopTest, TheSameTapsOnTheSameTicksPlayTheSameGameAtNormalAndFourfoldSpeed) {
    // Ticks at which the taps come, multiples of four: at x4 a displayed frame plays four ticks
    // and takes its input at the first. The second play goes to x4 as the wave runs (through
    // the level, not a tap, so that the taps are the same) and stays there until it ends.
    const std::vector<TimedPress> presses = {
        {32, "Next"},   {60, "Next"},         {92, "To battle"}, {120, "slot 1"},
        {152, "Laser"}, {212, "Start\nwave"}, {480, "pause"},    {540, "close"},
    };
    // The close, read at 540, resumes the level in tick 541: from there x4's frames start at
    // 541 + 4k, so the end is read at 1201 at both speeds.
    constexpr double kEnd = 1201;
    std::vector<std::string> games;
    std::vector<long> displayed;
    for (const int speed : {1, 4}) {
        SCOPED_TRACE(speed);
        const auto faster = [speed] {
            QBLevel* level = QBLevel::m_instance;
            if (speed > 1 && level && eng::Director::instance().frameCount() == 300) {
                level->setGameSpeed(static_cast<float>(speed));
            }
        };
        DisplayBackend display(*m_headless, 60, presses, kEnd, DisplayBackend::PressClock::Ticks,
                               faster);
        std::string game = play(display);
        displayed.push_back(display.displayed());
        // The dump says what speed the level plays at; everything else must agree.
        const std::string fast = "\"gameSpeed\":" + std::to_string(speed) + ",";
        if (const size_t at = game.find(fast); at != std::string::npos) {
            game.replace(at, fast.size(), "\"gameSpeed\":1,");
        }
        games.push_back(game);
    }
    // The quit, read as tick 1201 has run, ends the game in the tick that takes it.
    ASSERT_EQ(games[0].rfind("1202 ", 0), 0u) << games[0];
    EXPECT_NE(games[0].find("\"turrets\":[{"), std::string::npos);
    EXPECT_EQ(games[1], games[0]);
    // And x4 did play faster: fewer frames shown for the same ticks.
    EXPECT_LT(displayed[1], displayed[0] - 100);
}

}  // namespace
