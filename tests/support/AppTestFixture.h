#pragma once
// A headless game shell for the app tests: a temporary asset folder with every sound file, an
// in-memory store, the headless platform with its backend behind a decorator that counts what
// the audio was asked to do, and fresh settings and sound-manager singletons.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>
#include "backends/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/Backend.h"
#include "entry/desktop/HeadlessPlatform.h"

#include <fstream>

#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Director.h"
#include "game/progress/QBPlayerInfo.h"
#include "game/shell/QBAppSettings.h"
#include "game/shell/QBSoundManager.h"

// Forwards to a headless backend, counts music starts and effect stops, and keeps how each
// effect was asked to play.
class CountingBackend final : public eng::Backend {
public:
    explicit CountingBackend(eng::HeadlessBackend& inner) : m_inner(inner) {}

    eng::Size visibleSize() const override { return m_inner.visibleSize(); }
    void pollEvents(std::vector<eng::InputEvent>& out) override { m_inner.pollEvents(out); }
    double now() const override { return m_inner.now(); }
    eng::TextureId createTexture(int w, int h, const uint8_t* rgba) override {
        return m_inner.createTexture(w, h, rgba);
    }
    void destroyTexture(eng::TextureId id) override { m_inner.destroyTexture(id); }
    void present(const eng::DrawList& list, eng::Color4B clear) override {
        m_inner.present(list, clear);
    }
    bool writeScreenshot(const std::string& path) override { return m_inner.writeScreenshot(path); }
    void preloadEffect(const std::string& path) override { m_inner.preloadEffect(path); }
    void playEffect(const std::string& path, float pitch, float pan, float gain) override {
        plays.push_back({pitch, pan, gain});
        m_inner.playEffect(path, pitch, pan, gain);
    }
    void stopAllEffects() override {
        ++effectStops;
        m_inner.stopAllEffects();
    }
    void playMusic(const std::string& path, bool loop) override {
        ++musicStarts;
        m_inner.playMusic(path, loop);
    }
    void stopMusic() override { m_inner.stopMusic(); }
    bool isMusicPlaying() const override { return m_inner.isMusicPlaying(); }
    void showMessageBox(const eng::MessageBox& box, std::function<void(int)> onAnswer) override {
        m_inner.showMessageBox(box, std::move(onAnswer));
    }
    void openUrl(const std::string& url) override { m_inner.openUrl(url); }

    struct Play {
        float pitch, pan, gain;
    };
    std::vector<Play> plays;
    int musicStarts = 0;
    int effectStops = 0;

private:
    eng::HeadlessBackend& m_inner;
};

class AppTest : public ::testing::Test {
protected:
    // Height of the visible area; tests of the metrics make their own backend.
    explicit AppTest(int width = 1280, int height = 720) : m_width(width), m_height(height) {}

    void SetUp() override;
    void TearDown() override;

    // Makes a fresh headless platform of the given size and installs its backend.
    void installBackend(int width, int height);
    // The track the headless backend is playing, without the folder's extension ("" if none).
    std::string music() const;
    // Effects played since the last call, as asset names.
    std::vector<std::string> takeSounds();

    std::filesystem::path m_dir;
    std::unique_ptr<HeadlessPlatform> m_platform;
    eng::HeadlessBackend* m_headless = nullptr;  // the platform's
    std::unique_ptr<CountingBackend> m_backend;
    std::vector<std::string> m_log;
    eng::LogSink m_previousSink;

private:
    int m_width;
    int m_height;
};

// Every sound the game plays, so that the audio finds a file for each.
inline std::vector<std::string> appTestSoundFiles() {
    std::vector<std::string> names = {"btn_onPress_2", "bad_action", "music_menu",
                                      "music_level",   "exp_1_1",    "exp_1_2"};
    for (int i = 1; i <= 4; ++i) {
        names.push_back("small_exp_1_" + std::to_string(i));
    }
    for (int level = 1; level <= 5; ++level) {
        names.push_back("laser_" + std::to_string(level) + "_1");
        names.push_back("laser_" + std::to_string(level) + "_2");
        names.push_back("plasma_" + std::to_string(level));
        names.push_back("rocket_" + std::to_string(level));
    }
    return names;
}

inline void AppTest::SetUp() {
    m_dir = std::filesystem::temp_directory_path() /
            ("ow_app_test_" + std::to_string(::getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(m_dir);
    std::filesystem::create_directories(m_dir / "sound");
    for (const std::string& name : appTestSoundFiles()) {
        std::ofstream(m_dir / "sound" / (name + ".ogg")) << "ogg";
    }
    eng::FileUtils::instance().setSearchPaths({m_dir.string()});
    eng::KeyValueStore::instance().clear();
    m_previousSink = eng::setLogSink([this](const std::string& line) { m_log.push_back(line); });
    installBackend(m_width, m_height);
    QBAppSettings::ReleaseInstance();
    QBSoundManager::ReleaseInstance();
}

inline void AppTest::TearDown() {
    QBAppSettings::ReleaseInstance();
    QBSoundManager::ReleaseInstance();
    QBPlayerInfo::ReleaseInstance();
    eng::Director::instance().purge();
    eng::Platform::setBackend(nullptr);
    m_backend.reset();
    m_headless = nullptr;
    m_platform.reset();
    eng::setLogSink(m_previousSink);
    eng::FileUtils::instance().setSearchPaths({});
    eng::KeyValueStore::instance().clear();
    std::filesystem::remove_all(m_dir);
}

inline void AppTest::installBackend(int width, int height) {
    eng::Platform::setBackend(nullptr);
    m_backend.reset();
    m_platform = HeadlessPlatform::create(width, height);
    ASSERT_TRUE(m_platform);
    m_headless = &m_platform->headless();
    m_backend = std::make_unique<CountingBackend>(*m_headless);
    eng::Platform::setBackend(m_backend.get());
}

inline std::string AppTest::music() const {
    const auto& track = m_headless->music();
    if (!track) {
        return {};
    }
    return track->substr(0, track->rfind(".ogg"));
}

inline std::vector<std::string> AppTest::takeSounds() {
    return m_headless->takeEvents().sounds;
}
