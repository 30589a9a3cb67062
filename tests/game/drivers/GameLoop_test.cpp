#include "game/drivers/GameLoop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Control.h"
#include "engine/text/FontCache.h"
#include "game/app/AppDelegate.h"
#include "game/catalog/QBLevelsHelper.h"
#include "game/drivers/ScriptRunner.h"
#include "game/drivers/StateDump.h"
#include "game/shell/QBTextureLoader.h"
#include "support/AppTestFixture.h"

namespace {

// A press of the control captioned `caption`, made when the wall clock reaches `at`.
struct TimedPress {
    double at;
    std::string caption;
};

// The headless backend seen through a display of `rate` frames a second: its clock moves one
// display frame a present, and the presses come from "the mouse" at their wall times.
class DisplayBackend final : public eng::Backend {
public:
    DisplayBackend(eng::HeadlessBackend& inner, double rate, std::vector<TimedPress> presses,
                   double endAt)
        : m_inner(inner), m_rate(rate), m_presses(std::move(presses)), m_endAt(endAt) {}

    eng::Size visibleSize() const override { return m_inner.visibleSize(); }
    void pollEvents(std::vector<eng::InputEvent>& out) override {
        while (m_next < m_presses.size() && m_presses[m_next].at <= now()) {
            const eng::Control* control = ScriptRunner::findControl(m_presses[m_next].caption);
            ASSERT_TRUE(control) << m_presses[m_next].caption << " at " << now();
            const eng::Rect box = control->worldBoundingBox();
            out.push_back({eng::InputEvent::Kind::TouchBegan, 0, {box.midX(), box.midY()}});
            out.push_back({eng::InputEvent::Kind::TouchEnded, 0, {box.midX(), box.midY()}});
            ++m_next;
        }
        if (now() >= m_endAt) {
            out.push_back({eng::InputEvent::Kind::Quit, 0, {}});
        }
    }
    double now() const override { return m_displayed / m_rate; }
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
    eng::HeadlessBackend& m_inner;
    double m_rate;
    std::vector<TimedPress> m_presses;
    size_t m_next = 0;
    double m_endAt;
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
        eng::Director::instance().purge();
        QBPlayerInfo::ReleaseInstance();
        QBAppSettings::ReleaseInstance();
        QBSoundManager::ReleaseInstance();
        eng::KeyValueStore::instance().clear();
        DisplayBackend display(*m_headless, rate, presses, endAt);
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
    ASSERT_EQ(at60.rfind("1200 ", 0), 0u) << at60;
    // The wave was fought: ships were killed by the turret built.
    EXPECT_EQ(at60.find("\"killed\":0,"), std::string::npos) << at60;
    EXPECT_NE(at60.find("\"turrets\":[{"), std::string::npos);
    for (const double rate : {30.0, 144.0, 75.0}) {
        SCOPED_TRACE(rate);
        EXPECT_EQ(play(rate, presses, 20.0), at60);
    }
}

}  // namespace
