// The desktop backend under SDL's dummy video and audio drivers: no display or sound card.
#include "backends/sdl/SdlBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "backends/headless/HeadlessBackend.h"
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

// Puts the process environment in place before each test body runs, because SDL picks its drivers
// from these variables when a subsystem starts. A test that creates its backend or opens audio in
// the body therefore gets the dummy drivers. The last argument of 1 overwrites values from the
// caller's shell or an earlier test.
class DummyDrivers : public ::testing::Test {
protected:
    DummyDrivers() {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
};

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
    // Scene y runs upwards but picture rows run downwards. Row 28 of 30 is just above the bottom
    // edge, so it falls inside the quad at the scene's origin, while (20, 5) lies outside it and
    // shows the clear colour.
    EXPECT_EQ(picture->at(2, 28), (Color4B{255, 0, 0, 255}));
    EXPECT_EQ(picture->at(20, 5), (Color4B{0, 0, 255, 255}));

    const double before = backend->now();
    backend->waitForNextFrame();
    backend->waitForNextFrame();
    // The bound asks for only one 60 Hz interval less 2 ms of tolerance, about 14.7 ms, over two
    // waits, so the first wait may return at once.
    EXPECT_GE(backend->now() - before, 1.0 / 60.0 - 0.002);

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    std::vector<InputEvent> events;
    backend->pollEvents(events);
    // Other events may be queued before the pushed one, so only the last is checked.
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().kind, InputEvent::Kind::Quit);
}

// One frame with what sprites use: nearest-sampled magnified texels, mirroring, a half turn,
// tint, translucency and additive light, on a 64x48 screen.
eng::DrawList sampleFrame(eng::Backend& backend) {
    // Four RGBA texels in two rows: red and green, then blue and a half-transparent white. The
    // first row is the upper one on screen.
    const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 128};
    const eng::TextureId texture = backend.createTexture(2, 2, texels);
    eng::DrawList list;
    addQuad(list, eng::Rect(0, 16, 32, 32), Color4B{255, 255, 255, 255}, texture);
    // The left and right texture coordinates are swapped while the vertical ones stay upright, so
    // the red texel lands at the upper right. The tint lowers green and blue, turning the white
    // texel into (255, 200, 100).
    const eng::Vertex mirrored[4] = {{{64, 16}, {0, 1}, {255, 200, 100, 255}},
                                     {{32, 16}, {1, 1}, {255, 200, 100, 255}},
                                     {{32, 48}, {1, 0}, {255, 200, 100, 255}},
                                     {{64, 48}, {0, 0}, {255, 200, 100, 255}}};
    list.addQuad(texture, eng::BlendMode::Alpha, mirrored);
    // Both axes are reversed here, which is a half turn: the red texel, at coordinate (0, 0), ends
    // up at the lower right.
    const eng::Vertex halfTurn[4] = {{{16, 16}, {0, 1}, {255, 255, 255, 255}},
                                     {{0, 16}, {1, 1}, {255, 255, 255, 255}},
                                     {{0, 0}, {1, 0}, {255, 255, 255, 255}},
                                     {{16, 0}, {0, 0}, {255, 255, 255, 255}}};
    list.addQuad(texture, eng::BlendMode::Alpha, halfTurn);
    addQuad(list, eng::Rect(16, 0, 16, 16), Color4B{255, 255, 255, 96});
    // Over the clear colour (40, 0, 60) used below, adding (0, 90, 0) gives (40, 90, 60).
    addQuad(list, eng::Rect(32, 0, 32, 16), Color4B{0, 90, 0, 255}, 0, eng::BlendMode::Additive);
    return list;
}

// Draws the sample frame and reads it back through a PNG file, so both backends are compared by
// the same route. Empty if the file cannot be written or decoded. A second call with the same
// directory reuses the file name, which is fine because the returned picture is held in memory.
std::optional<backend_test::Picture> screenshotOf(eng::Backend& backend, const TempDir& dir) {
    backend.present(sampleFrame(backend), Color4B{40, 0, 60, 255});
    if (!backend.writeScreenshot(dir.path("shot.png"))) {
        return std::nullopt;
    }
    return backend_test::loadPng(dir.path("shot.png"));
}

// Sets no driver itself: the parameter names it, and the test body applies it.
class WindowDrivers : public ::testing::TestWithParam<const char*> {};

// The desktop with whichever renderer the driver gives (software under "dummy", OpenGL under
// "offscreen" where EGL is available) shows what the headless screenshot shows.
TEST_P(WindowDrivers, TheWindowShowsWhatTheHeadlessScreenshotShows) {
#ifdef __SANITIZE_ADDRESS__
    // The GL driver that SDL loads keeps allocations to the end of the process.
    if (std::string(GetParam()) != "dummy") {
        GTEST_SKIP() << "the GL driver is not leak-clean";
    }
#endif
    // Must precede the creation of the backend, which is when the driver is chosen.
    setenv("SDL_VIDEODRIVER", GetParam(), 1);
    eng::ScopedLogCapture quiet;
    auto desktop = SdlBackend::create({64, 48, "Orbit Warden", false, false});
    if (!desktop) {
        GTEST_SKIP() << "no window under the " << GetParam() << " driver";
    }
    // Kept in the test report, since the same driver can give different renderers on different
    // machines.
    RecordProperty("renderer", desktop->rendererName());
    TempDir dir;
    const auto shown = screenshotOf(*desktop, dir);
    // The window goes before the variable changes; the pixels to compare are already copied out.
    desktop.reset();
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    auto headless = eng::HeadlessBackend::create(64, 48);
    const auto expected = screenshotOf(*headless, dir);
    ASSERT_TRUE(shown.has_value());
    ASSERT_TRUE(expected.has_value());
    // The loop below takes its bounds from the expected picture, so equal sizes must be certain
    // before it indexes the other one.
    ASSERT_EQ(shown->width, expected->width);
    ASSERT_EQ(shown->height, expected->height);

    int different = 0;
    for (int y = 0; y < expected->height; ++y) {
        for (int x = 0; x < expected->width; ++x) {
            // The 8-bit channels are promoted to int before subtraction, so 0 - 255 is -255 and
            // does not wrap.
            const Color4B a = shown->at(x, y);
            const Color4B b = expected->at(x, y);
            // Blending may round differently by a step or two.
            if (std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2) {
                ++different;
            }
        }
    }
    EXPECT_EQ(different, 0);
    // Agreement alone would also hold for two blank pictures. The top-left pixel must be the red
    // first texel of the quad that covers the upper left.
    EXPECT_EQ(expected->at(0, 0), (Color4B{255, 0, 0, 255}));
}

INSTANTIATE_TEST_SUITE_P(Drivers, WindowDrivers, ::testing::Values("dummy", "offscreen"));

TEST_F(DummyDrivers, ADialogThatCannotBeShownIsLoggedAndNeverAnswered) {
    auto backend = SdlBackend::create({40, 30, "Orbit Warden", false, false});
    ASSERT_TRUE(backend);
    bool answered = false;
    eng::ScopedLogCapture logs;
    backend->showMessageBox({"Reset", "Sure?", {"Yes", "No"}}, [&](int) { answered = true; });
    std::vector<InputEvent> events;
    // Gives an answer delivered by polling its chance to arrive, so the check covers more than the
    // call itself.
    backend->pollEvents(events);
    EXPECT_FALSE(answered);
    EXPECT_TRUE(logs.contains("Reset"));
}

TEST_F(DummyDrivers, MixerAudioPlaysMusicAndNamesUndecodableFilesOnce) {
    TempDir dir;
    const std::string tone = std::string(OW_SOURCE_DIR) + "/assets/sound/btn_onPress_2.ogg";
    // This file exists but does not decode, unlike missing.ogg below, which is never created.
    platform_test::writeFile(dir.path("bad.ogg"), "not a sound");

    eng::SdlAudio audio;
    ASSERT_TRUE(audio.open());
    audio.preload(tone);
    audio.play(tone, 1.f, -1.f, 0.5f);
    audio.play(tone, 1.5f, 2.f, 7.f);  // out of range: clamped

    audio.playMusic(tone, true);
    EXPECT_TRUE(audio.isMusicPlaying());
    audio.stopMusic();
    EXPECT_FALSE(audio.isMusicPlaying());

    eng::ScopedLogCapture logs;
    audio.play(dir.path("bad.ogg"), 1.f, 0.f, 1.f);
    audio.play(dir.path("bad.ogg"), 1.f, 0.f, 1.f);
    audio.playMusic(dir.path("missing.ogg"), true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.playMusic(dir.path("missing.ogg"), true);
    audio.playMusic(dir.path("bad.ogg"), true);  // named already
    EXPECT_FALSE(audio.isMusicPlaying());
    // Five failing calls leave two lines, one for each file. Effects and music share the record of
    // named files: bad.ogg fails first as an effect, so its later use as music adds nothing.
    EXPECT_EQ(logs.lines().size(), 2u);
    audio.stopAll();
}

// Needs no dummy drivers, because no device is opened. Playing and stopping must both be harmless
// in that state.
TEST(SdlAudio, WithoutADeviceEverythingIsSilent) {
    eng::SdlAudio audio;  // never opened
    audio.play("/nowhere.ogg", 1.f, 0.f, 1.f);
    audio.playMusic("/nowhere.ogg", true);
    EXPECT_FALSE(audio.isMusicPlaying());
    audio.stopAll();
    audio.stopMusic();
}

}  // namespace

namespace {

// Drains SDL's queue into the backend, as a frame's poll does.
void pollAll(SdlBackend& backend) {
    std::vector<InputEvent> events;
    // The events themselves are dropped; the resize tests need only what polling changes inside
    // the backend.
    backend.pollEvents(events);
}

TEST_F(DummyDrivers, AResizedWindowKeepsTheRunningPictureAndSizesTheNextSceneToFill) {
    auto backend = SdlBackend::create({1280, 720, "Orbit Warden", false, false});
    ASSERT_TRUE(backend);
    std::vector<SdlBackend::WindowState> told;
    backend->setWindowChanged([&told](const SdlBackend::WindowState& w) { told.push_back(w); });
    // The size of the running scene's picture, from which the drawing factor is worked out.
    backend->setDrawnSize({1280, 720});

    // 2600 / 1280 and 1500 / 720 are both just over 2, so the whole factor is 2 and the next
    // layout is 2600 / 2 by 1500 / 2.
    backend->setWindowSize(2600, 1500);
    pollAll(*backend);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.back().width, 2600);
    EXPECT_EQ(told.back().height, 1500);
    // Drawn twice over, the next scene gets the rest of the window.
    EXPECT_EQ(backend->visibleSize(), (eng::Size{1300, 750}));

    // Until that scene runs, the picture on screen is the old one's.
    eng::DrawList list;
    addQuad(list, eng::Rect(0, 0, 10, 10), Color4B{255, 0, 0, 255});
    backend->present(list, Color4B{0, 0, 255, 255});
    TempDir dir;
    ASSERT_TRUE(backend->writeScreenshot(dir.path("old.png")));
    // Screenshots have the picture's size, not the window's, so the width is still 1280 and not
    // 2600.
    EXPECT_EQ(backend_test::loadPng(dir.path("old.png"))->width, 1280);

    // Stands for the next scene starting: it adopts the size offered, and only then does the
    // picture change.
    backend->setDrawnSize(backend->visibleSize());
    backend->present(list, Color4B{0, 0, 255, 255});
    ASSERT_TRUE(backend->writeScreenshot(dir.path("new.png")));
    const auto picture = backend_test::loadPng(dir.path("new.png"));
    EXPECT_EQ(picture->width, 1300);
    EXPECT_EQ(picture->height, 750);

    // Smaller than the picture: drawn at factor 1, the next scene laid out for the window.
    backend->setWindowSize(1000, 600);
    pollAll(*backend);
    EXPECT_EQ(backend->visibleSize(), (eng::Size{1000, 600}));
}

TEST_F(DummyDrivers, AWindowThatKeepsItsVisibleSizeStillReportsItsNewSize) {
    auto backend = SdlBackend::create({1280, 720, "Orbit Warden", false, false});
    ASSERT_TRUE(backend);
    // Pins the layout size. Without it this resize would fit at factor 1 and offer 1700x1000, as
    // in the test above; the window state must follow the real window either way.
    backend->keepVisibleSize();
    backend->setWindowSize(1700, 1000);
    pollAll(*backend);
    EXPECT_EQ(backend->visibleSize(), (eng::Size{1280, 720}));
    EXPECT_EQ(backend->windowState().width, 1700);
    EXPECT_EQ(backend->windowState().height, 1000);
    EXPECT_FALSE(backend->windowState().fullscreen);
}

}  // namespace
