/*
 * Drives the headless backend through its public calls and checks what comes out: pixels, clock,
 * input, recorded events, mixed audio and dialogs. The drawing tests fill a DrawList, present it,
 * have the backend write a PNG into a temporary directory and decode that file to compare pixels,
 * so the whole path to disk is covered. World y runs up while image y runs down: on the
 * 48-pixel-high screen, world row 0 is image row 47. Time and sound move on with presented frames,
 * so the number and order of present calls matter in those tests.
 */
#include "backends/headless/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/FileUtils.h"
#include "support/WavFile.h"
#include "tests/backends/BackendTestSupport.h"
#include "tests/engine/platform/PlatformTestSupport.h"

using backend_test::addQuad;
using backend_test::loadPng;
using eng::BlendMode;
using eng::Color4B;
using eng::DrawList;
using eng::HeadlessBackend;
using eng::InputEvent;
using eng::Rect;
using platform_test::TempDir;

namespace {

// Primary colours at full or zero strength come through blending and tinting without rounding, so
// most pixel checks can demand exact equality.
constexpr Color4B kRed{255, 0, 0, 255};
constexpr Color4B kGreen{0, 255, 0, 255};
constexpr Color4B kBlue{0, 0, 255, 255};
constexpr Color4B kWhite{255, 255, 255, 255};
constexpr Color4B kBlack{0, 0, 0, 255};

// GoogleTest builds a new fixture for each TEST_F, so each test starts with its own directory and
// a backend that has presented nothing.
class HeadlessTest : public ::testing::Test {
protected:
    // Presents `list` and reads the screenshot back.
    backend_test::Picture shoot(const DrawList& list, Color4B clear = kBlack) {
        backend->present(list, clear);
        return shootLast();
    }
    // Reads back without presenting, so a test can change things between the frame and its
    // screenshot. The checks are EXPECT because an ASSERT needs a function returning void; a
    // failed read therefore yields a 0x0 picture.
    backend_test::Picture shootLast() {
        const std::string path = dir.path("shot.png");
        EXPECT_TRUE(backend->writeScreenshot(path));
        auto picture = loadPng(path);
        EXPECT_TRUE(picture.has_value());
        return picture.value_or(backend_test::Picture{});
    }

    TempDir dir;
    // Declared after dir, so it is destroyed first. create returns null for an unusable size,
    // hence the pointer check in some tests.
    std::unique_ptr<HeadlessBackend> backend = HeadlessBackend::create(64, 48);
};

TEST_F(HeadlessTest, ScreenshotIsTheVisibleSizeWithTheWorldOriginAtTheBottomLeft) {
    ASSERT_TRUE(backend);
    DrawList list;
    addQuad(list, Rect(0, 0, 16, 8), kRed);      // bottom left
    addQuad(list, Rect(48, 40, 16, 8), kGreen);  // top right
    // The clear colour differs from both quads, so a pixel just outside a quad shows whether its
    // edge is one pixel off. The red quad's world y 0 to 8 is image rows 40 to 47, so row 40 is
    // red and row 39 blue.
    const auto picture = shoot(list, kBlue);
    // The size is asserted before any pixel is read, since Picture::at does no range check.
    ASSERT_EQ(picture.width, 64);
    ASSERT_EQ(picture.height, 48);
    EXPECT_EQ(picture.at(0, 47), kRed);
    EXPECT_EQ(picture.at(15, 40), kRed);
    EXPECT_EQ(picture.at(16, 40), kBlue);
    EXPECT_EQ(picture.at(15, 39), kBlue);
    EXPECT_EQ(picture.at(63, 0), kGreen);
    EXPECT_EQ(picture.at(48, 7), kGreen);
    EXPECT_EQ(picture.at(32, 24), kBlue);
}

TEST_F(HeadlessTest, TexturesAreSampledNearestAndTintedByTheVertexColour) {
    // 2x2: red, green on the top row; blue, white below.
    const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const eng::TextureId texture = backend->createTexture(2, 2, texels);
    ASSERT_NE(texture, 0u);

    DrawList list;
    addQuad(list, Rect(0, 16, 32, 32), kWhite, texture);                     // top-left of screen
    // World y 0 to 32 is image rows 16 to 47, so in this copy the white texel fills columns 48 to
    // 63 and rows 32 to 47, and the green one sits above it.
    addQuad(list, Rect(32, 0, 32, 32), Color4B{255, 128, 0, 255}, texture);  // tinted copy
    const auto picture = shoot(list);
    // Each texel covers a 16x16 block with hard edges.
    EXPECT_EQ(picture.at(0, 0), kRed);
    EXPECT_EQ(picture.at(15, 15), kRed);
    EXPECT_EQ(picture.at(16, 0), kGreen);
    EXPECT_EQ(picture.at(31, 15), kGreen);
    EXPECT_EQ(picture.at(0, 16), kBlue);
    EXPECT_EQ(picture.at(16, 16), kWhite);
    EXPECT_EQ(picture.at(31, 31), kWhite);
    // The tint multiplies: white texel -> the tint, red texel -> red, green -> half green.
    EXPECT_EQ(picture.at(56, 40), (Color4B{255, 128, 0, 255}));
    EXPECT_EQ(picture.at(40, 24), kRed);
    // Green (0, 255, 0) times the tint (255, 128, 0) leaves 255 * 128 / 255 = 128 in green and
    // nothing in red.
    EXPECT_EQ(picture.at(56, 24), (Color4B{0, 128, 0, 255}));
}

struct SpriteCase {
    const char* name;
    eng::Affine transform;  // applied to the sprite's corners about its centre
    Color4B topLeft, topRight, bottomLeft, bottomRight;  // on screen
    // Software rotation may put texel edges one pixel off; flips and half turns are exact.
    int slack;
};

TEST_F(HeadlessTest, RotatedAndMirroredSpritesKeepEveryTexelWhole) {
    // 2x2: red, green on the top row; blue, white below; drawn 16 pixels per texel.
    const uint8_t texels[] = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const eng::TextureId texture = backend->createTexture(2, 2, texels);
    // Each row lists where the four texels must end up on screen. For the clockwise quarter turn,
    // the red corner at (-16, 16) has to land at (16, 16), so red is expected top right.
    const SpriteCase cases[] = {
        {"upright", {}, kRed, kGreen, kBlue, kWhite, 0},
        {"quarter turn clockwise", {0, -1, 1, 0, 0, 0}, kBlue, kRed, kWhite, kGreen, 1},
        {"three quarter turns", {0, 1, -1, 0, 0, 0}, kGreen, kWhite, kRed, kBlue, 1},
        {"half turn", {-1, 0, 0, -1, 0, 0}, kWhite, kBlue, kGreen, kRed, 0},
        {"mirrored in x", {-1, 0, 0, 1, 0, 0}, kGreen, kRed, kWhite, kBlue, 0},
        {"mirrored in y", {1, 0, 0, -1, 0, 0}, kBlue, kWhite, kRed, kGreen, 0},
    };
    for (const SpriteCase& c : cases) {
        const eng::Vec2 centre{32, 24};
        // Corners run counter-clockwise from the bottom left, and uv follows the same order with v
        // = 0 at the top. Around the centre (32, 24) the sprite covers columns 16 to 47 and image
        // rows 8 to 39.
        const eng::Vec2 local[4] = {{-16, -16}, {16, -16}, {16, 16}, {-16, 16}};
        const eng::Vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
        eng::Vertex corners[4];
        for (int i = 0; i < 4; ++i) {
            corners[i] = {centre + c.transform.apply(local[i]), uv[i], kWhite};
        }
        DrawList list;
        list.addQuad(texture, BlendMode::Alpha, corners);
        const auto picture = shoot(list, kBlack);

        int wrong = 0;
        for (int y = 8; y < 40; ++y) {
            for (int x = 16; x < 48; ++x) {
                // With slack 0 nothing is skipped, as columns 31 and 32 both lie exactly 0.5 from
                // 31.5. With slack 1 the limit is 1.5, which drops columns 31 and 32, rows 23 and
                // 24, and the outermost ring of pixels.
                const bool nearEdge = std::abs(x - 31.5) < c.slack + 0.5 ||
                                      std::abs(y - 23.5) < c.slack + 0.5 ||
                                      std::min({x - 16, 47 - x, y - 8, 39 - y}) < c.slack;
                if (nearEdge) {
                    continue;
                }
                const bool left = x < 32;
                const bool top = y < 24;
                const Color4B want =
                    top ? (left ? c.topLeft : c.topRight) : (left ? c.bottomLeft : c.bottomRight);
                // Mismatches are counted so that a bad case gives one failure with its name
                // instead of up to 1024.
                wrong += picture.at(x, y) == want ? 0 : 1;
            }
        }
        EXPECT_EQ(wrong, 0) << c.name;
        // The first pixel beyond either side, moved out by the slack, must still be background, so
        // the sprite has not grown.
        EXPECT_EQ(picture.at(15 - c.slack, 24), kBlack) << c.name;
        EXPECT_EQ(picture.at(48 + c.slack, 24), kBlack) << c.name;
    }
}

TEST_F(HeadlessTest, ASkewedTexturedQuadIsStillDrawn) {
    const uint8_t texel[] = {0, 255, 0, 255};
    const eng::TextureId texture = backend->createTexture(1, 1, texel);
    const eng::Vertex corners[4] = {{{0, 0}, {0, 1}, kWhite},
                                    {{32, 0}, {1, 1}, kWhite},
                                    {{64, 48}, {1, 0}, kWhite},
                                    {{32, 48}, {0, 0}, kWhite}};
    DrawList list;
    list.addQuad(texture, BlendMode::Alpha, corners);
    const auto picture = shoot(list, kBlack);
    EXPECT_EQ(picture.at(32, 24), kGreen);
    // At image row 2 the slanted left edge is near x = 30, so this pixel is inside the quad's
    // bounding box but outside the quad. Filling the box would turn it green.
    EXPECT_EQ(picture.at(2, 2), kBlack);
}

TEST_F(HeadlessTest, AlphaAndAdditiveBlending) {
    DrawList list;
    addQuad(list, Rect(0, 0, 16, 48), Color4B{255, 255, 255, 128});  // half white
    addQuad(list, Rect(16, 0, 16, 48), kRed);
    addQuad(list, Rect(16, 0, 16, 48), kGreen, 0, BlendMode::Additive);  // red + green
    addQuad(list, Rect(32, 0, 16, 48), kRed);
    addQuad(list, Rect(32, 0, 16, 48), Color4B{0, 0, 255, 0});  // invisible
    const auto picture = shoot(list);
    const Color4B half = picture.at(8, 24);
    // White at alpha 128 over black gives 255 * 128 / 255 = 128; the tolerance of 2 allows for
    // rounding in the blend.
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.g, 128, 2);
    EXPECT_EQ(picture.at(24, 24), (Color4B{255, 255, 0, 255}));
    EXPECT_EQ(picture.at(40, 24), kRed);
}

TEST_F(HeadlessTest, ScreenshotShowsTheLastPresentedFrame) {
    // Before any frame: the visible size, cleared to black.
    auto picture = shootLast();
    EXPECT_EQ(picture.width, 64);
    EXPECT_EQ(picture.at(10, 10), kBlack);

    DrawList first;
    addQuad(first, Rect(0, 0, 64, 48), kRed);
    backend->present(first, kBlack);
    first.clear();  // the caller reuses its list for the next frame
    // Still red after the list was cleared, so the backend must not depend on the caller's list
    // once present has returned.
    EXPECT_EQ(shootLast().at(10, 10), kRed);

    // A texture destroyed after the frame was presented is left out, not drawn as a blank.
    const uint8_t texel[] = {0, 255, 0, 255};
    const eng::TextureId texture = backend->createTexture(1, 1, texel);
    DrawList second;
    addQuad(second, Rect(0, 0, 64, 48), kWhite, texture);
    backend->present(second, kBlue);
    backend->destroyTexture(texture);
    // Drawn normally the quad would be green, and as a blank it would be white; blue is the clear
    // colour showing through.
    EXPECT_EQ(shootLast().at(10, 10), kBlue);

    EXPECT_FALSE(backend->writeScreenshot(dir.path("missing/dir/shot.png")));
}

TEST_F(HeadlessTest, TimeAdvancesOneSixtiethPerPresentedFrame) {
    EXPECT_EQ(backend->now(), 0.0);
    DrawList list;
    for (int i = 0; i < 90; ++i) {
        backend->present(list, kBlack);
    }
    EXPECT_EQ(backend->frameCount(), 90);
    // 90 frames at 1/60 s make 1.5 s, however long the loop really took.
    EXPECT_DOUBLE_EQ(backend->now(), 1.5);
}

TEST_F(HeadlessTest, InjectedInputArrivesInOrderOnTheNextPoll) {
    backend->injectTouch(InputEvent::Kind::TouchBegan, 0, {10, 20});
    backend->injectTouch(InputEvent::Kind::TouchMoved, 0, {11, 21});
    backend->injectBackground();
    backend->injectForeground();
    backend->injectTouch(InputEvent::Kind::TouchEnded, 0, {12, 22});
    backend->injectQuit();

    std::vector<InputEvent> events{{InputEvent::Kind::Quit, 9, {}}};  // appended to, not cleared
    backend->pollEvents(events);
    // One event already in the vector plus the six injected. The old one stays at index 0, which
    // puts TouchMoved at index 2.
    ASSERT_EQ(events.size(), 7u);
    const InputEvent::Kind kinds[] = {InputEvent::Kind::Quit,       InputEvent::Kind::TouchBegan,
                                      InputEvent::Kind::TouchMoved, InputEvent::Kind::Background,
                                      InputEvent::Kind::Foreground, InputEvent::Kind::TouchEnded,
                                      InputEvent::Kind::Quit};
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].kind, kinds[i]) << i;
    }
    EXPECT_EQ(events[2].location, (eng::Vec2{11, 21}));

    events.clear();
    backend->pollEvents(events);
    // A poll hands over each event once, so a second poll with nothing injected adds nothing.
    EXPECT_TRUE(events.empty());
}

TEST_F(HeadlessTest, RecordsWhatHappenedSinceTheLastTake) {
    // With the temporary directory as search path, full paths given to the backend are expected
    // back relative to it, as in sound/a.ogg.
    platform_test::SearchPathGuard paths({dir.str()});
    backend->playEffect(dir.path("sound/a.ogg"), 1, 0, 1);
    backend->playEffect(dir.path("sound/b.ogg"), 1, 0, 1);
    backend->playEffect(dir.path("sound/a.ogg"), 1, 0, 1);
    backend->openUrl("https://example.org/rate");
    backend->playMusic(dir.path("sound/music_menu.ogg"), true);

    auto events = backend->takeEvents();
    // Repeats are kept and the order is that of the calls.
    EXPECT_EQ(events.sounds,
              (std::vector<std::string>{"sound/a.ogg", "sound/b.ogg", "sound/a.ogg"}));
    EXPECT_EQ(events.urls, std::vector<std::string>{"https://example.org/rate"});
    EXPECT_EQ(backend->music(), "sound/music_menu.ogg");

    // Music is a state, not an event: it stays across takes until stopped.
    events = backend->takeEvents();
    EXPECT_TRUE(events.sounds.empty());
    EXPECT_TRUE(events.urls.empty());
    EXPECT_TRUE(backend->isMusicPlaying());
    backend->stopMusic();
    EXPECT_FALSE(backend->music().has_value());
}

TEST_F(HeadlessTest, AudioOutMixesWhatIsPlayedFrameByFrameIntoTheFile) {
    ASSERT_TRUE(backend);
    const std::string sound = std::string(OW_SOURCE_DIR) + "/assets/sound/exp_1_1.ogg";
    EXPECT_FALSE(backend->startAudioOut(dir.path("missing/dir/run.wav")));
    ASSERT_TRUE(backend->startAudioOut(dir.path("run.wav")));
    // Presented before any effect is played, so the first 735 samples of the file have to be
    // silent.
    backend->present({}, kBlack);  // a silent frame
    for (int i = 0; i < 5; ++i) {
        backend->playEffect(sound, 1.f, -1.f, 1.f);  // hard left; two give way
    }
    ASSERT_NE(backend->mixer(), nullptr);
    // Five plays of the same sound leave three voices, while the event list checked further down
    // still holds all five.
    EXPECT_EQ(backend->mixer()->voicesOf(sound), 3);
    for (int i = 0; i < 59; ++i) {
        backend->present({}, kBlack);
    }
    EXPECT_EQ(backend->takeEvents().sounds.size(), 5u) << "every play is still recorded";
    // The recording is finished before the file is read back.
    ASSERT_TRUE(backend->finishAudioOut());

    const auto wav = testing_support::WavFile::read(dir.path("run.wav"));
    ASSERT_TRUE(wav);
    // One silent frame plus 59 more is 60 frames, and 44100 / 60 = 735 samples each, so the file
    // lasts exactly one second.
    ASSERT_EQ(wav->frames(), 60u * 735u) << "1/60 s of 44.1 kHz a frame";
    float firstFrame = 0, left = 0, right = 0;
    for (size_t i = 0; i < wav->frames(); ++i) {
        // Samples are interleaved: left at 2 * i, right at 2 * i + 1.
        const float l = std::fabs(wav->samples[2 * i]);
        if (i < 735) {
            firstFrame = std::max(firstFrame, l);
        }
        left = std::max(left, l);
        right = std::max(right, std::fabs(wav->samples[2 * i + 1]));
    }
    EXPECT_EQ(firstFrame, 0.f);
    EXPECT_GT(left, 0.1f);
    EXPECT_LT(left, 0.9f) << "under the limiter's ceiling";
    EXPECT_LT(right, 1e-3f) << "panned hard left";
}

TEST_F(HeadlessTest, ADialogStaysOpenUntilAnExistingButtonIsPressed) {
    std::vector<int> answers;
    backend->showMessageBox({"Selling turret", "Sure?", {"Yes", "No", ""}},
                            [&](int button) { answers.push_back(button); });
    ASSERT_TRUE(backend->openDialog().has_value());
    EXPECT_EQ(backend->openDialog()->title, "Selling turret");

    // -1 and 3 lie outside the three captions. A refused answer must neither close the dialog nor
    // run the callback.
    for (int refused : {-1, 2, 3}) {  // 2 has no caption, so it is not shown
        EXPECT_FALSE(backend->answerDialog(refused)) << refused;
    }
    EXPECT_TRUE(backend->openDialog().has_value());
    EXPECT_TRUE(answers.empty());

    EXPECT_TRUE(backend->answerDialog(1));
    EXPECT_EQ(answers, std::vector<int>{1});
    EXPECT_FALSE(backend->openDialog().has_value());
    EXPECT_FALSE(backend->answerDialog(0));  // nothing open any more
    EXPECT_EQ(answers.size(), 1u);
}

TEST_F(HeadlessTest, ADialogCallbackMayOpenTheNextDialog) {
    int second = -1;
    // The first dialog must be closed before its callback runs; closing it afterwards would throw
    // away the one the callback has just opened.
    backend->showMessageBox({"First", "", {"OK"}}, [&](int) {
        backend->showMessageBox({"Second", "", {"A", "B"}}, [&](int b) { second = b; });
    });
    EXPECT_TRUE(backend->answerDialog(0));
    ASSERT_TRUE(backend->openDialog().has_value());
    EXPECT_EQ(backend->openDialog()->title, "Second");
    EXPECT_TRUE(backend->answerDialog(1));
    EXPECT_EQ(second, 1);
}

// Each call spoils one side and keeps the other valid, so width and height are both shown to be
// checked, for zero and for a negative value.
TEST(HeadlessBackend, RefusesAnEmptySize) {
    EXPECT_EQ(HeadlessBackend::create(0, 10), nullptr);
    EXPECT_EQ(HeadlessBackend::create(10, -1), nullptr);
}

}  // namespace
