// The desktop backend under SDL's dummy video and audio drivers: no display or sound card.
#include "backends/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "backends/sdl/SdlAudio.h"
#include "engine/base/Log.h"
#include "tests/backends/BackendTestSupport.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using backend_test::addQuad;
using eng::Color4B;
using eng::InputEvent;
using eng::SdlBackend;
using platform_test::TempDir;

namespace {

class DummyDrivers : public ::testing::Test {
protected:
    DummyDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

// A short mono 16-bit WAV of silence, which SDL_mixer decodes without any codec library.
std::string silentWav(int samples) {
    auto le = [](uint32_t v, int bytes) {
        std::string s;
        for (int i = 0; i < bytes; ++i) {
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
        }
        return s;
    };
    const uint32_t dataBytes = static_cast<uint32_t>(samples) * 2;
    return "RIFF" + le(36 + dataBytes, 4) + "WAVEfmt " + le(16, 4) + le(1, 2) + le(1, 2) +
           le(22050, 4) + le(44100, 4) + le(2, 2) + le(16, 2) + "data" + le(dataBytes, 4) +
           std::string(dataBytes, '\0');
}

TEST_F(DummyDrivers, TheWindowBackendDrawsPollsAndTakesScreenshots) {
    auto backend = SdlBackend::create({40, 30, "Orbit Warden", false, false});
    ASSERT_TRUE(backend) << "the dummy video driver should always give a window";
    EXPECT_EQ(backend->visibleSize(), (eng::Size{40, 30}));
    EXPECT_FALSE(backend->isAudioOpen());

    eng::DrawList list;
    addQuad(list, eng::Rect(0, 0, 10, 10), Color4B{255, 0, 0, 255});
    backend->present(list, Color4B{0, 0, 255, 255});
    TempDir dir;
    ASSERT_TRUE(backend->writeScreenshot(dir.path("shot.png")));
    const auto picture = backend_test::loadPng(dir.path("shot.png"));
    ASSERT_TRUE(picture.has_value());
    EXPECT_EQ(picture->width, 40);
    EXPECT_EQ(picture->height, 30);
    EXPECT_EQ(picture->at(2, 28), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(picture->at(20, 5), (Color4B{0, 0, 255, 255}));

    const double before = backend->now();
    backend->waitForNextFrame();
    backend->waitForNextFrame();
    EXPECT_GE(backend->now() - before, 1.0 / 60.0 - 0.002);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, InputEvent::Kind::Quit);
}

TEST_F(DummyDrivers, ADialogThatCannotBeShownIsLoggedAndNeverAnswered) {
    auto backend = SdlBackend::create({40, 30, "Orbit Warden", false, false});
    ASSERT_TRUE(backend);
    bool answered = false;
    eng::ScopedLogCapture logs;
    backend->showMessageBox({"Reset", "Sure?", {"Yes", "No"}}, [&](int) { answered = true; });
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(logs.contains("Reset"));
}

TEST_F(DummyDrivers, MixerAudioPlaysMusicAndNamesUndecodableFilesOnce) {
    TempDir dir;
    platform_test::writeFile(dir.path("tone.wav"), silentWav(22050));
    platform_test::writeFile(dir.path("bad.ogg"), "not a sound");

    eng::SdlAudio audio;
    ASSERT_TRUE(audio.open());
    audio.preload(dir.path("tone.wav"));
    audio.play(dir.path("tone.wav"), -1.f, 0.5f);
    audio.play(dir.path("tone.wav"), 2.f, 7.f);  // out of range: clamped

    audio.playMusic(dir.path("tone.wav"), true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    eng::ScopedLogCapture logs;
    audio.play(dir.path("bad.ogg"), 0.f, 1.f);
    audio.play(dir.path("bad.ogg"), 0.f, 1.f);
    audio.playMusic(dir.path("missing.ogg"), true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(dir.path("missing.ogg"), true);
    audio.playMusic(dir.path("bad.ogg"), true);  // named already
    EXPECT_FALSE(audio.isMusicPlaying());
    EXPECT_EQ(logs.lines().size(), 2u);
    audio.stopAll();
}

TEST(SdlAudio, WithoutADeviceEverythingIsSilent) {
    eng::SdlAudio audio;  // never opened
    audio.play("/nowhere.ogg", 0.f, 1.f);
    audio.playMusic("/nowhere.ogg", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopAll();
    audio.stopMusic();
}

}  // namespace
