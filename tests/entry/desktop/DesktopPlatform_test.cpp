// The window platform under SDL's dummy video and audio drivers: no display or sound card.
#include "entry/desktop/DesktopPlatform.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "entry/desktop/DesktopWindowSettings.h"
#include "game/services/ox/AdsAnalyticsHandlers.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

class DesktopPlatformTest : public ::testing::Test {
protected:
    DesktopPlatformTest() {
        // The last argument replaces any value already in the environment, and both variables are
        // set before create() so that SDL finds them when it starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        options.saveDir = dir.str();
    }

    std::unique_ptr<DesktopPlatform> create() {
        std::string why;
        // The check is EXPECT because ASSERT needs a void function. A failed creation is therefore
        // returned as null, and each caller asserts on it before use.
        auto platform = DesktopPlatform::create(options, why);
        EXPECT_TRUE(platform) << why;
        return platform;
    }
    std::string settingsPath() const { return DesktopWindowSettings::defaultPath(dir.str()); }
    // Drains SDL's queue, as a frame's poll does.
    static void poll(DesktopPlatform& platform) {
        std::vector<eng::InputEvent> events;
        platform.backend().pollEvents(events);
    }

    platform_test::TempDir dir;
    LaunchOptions options;
};

TEST_F(DesktopPlatformTest, TheWindowComesBackAsItWasLeftUnlessTheRunFixesItsSize) {
    struct Case {
        std::optional<DesktopWindowSettings> left;
        bool sizeGiven;
        eng::Size visible;
        int windowWidth;
        int windowHeight;
    };
    // A 1280x720 view drawn twice over needs 2560x1440. The spare 40x60 pixels are worth 20x30 at
    // that scale, so the view grows to 1300x750. With a size given for the run, the same file is
    // passed over and the window is 1280x720.
    const DesktopWindowSettings big{2600, 1500, false};
    const Case cases[] = {
        {std::nullopt, false, {1280, 720}, 1280, 720},
        // Drawn twice over, the visible size takes the rest of the window.
        {big, false, {1300, 750}, 2600, 1500},
        {big, true, {1280, 720}, 1280, 720},
    };
    for (const Case& c : cases) {
        // Each case starts without a file, since an earlier case may have left one in the shared
        // folder.
        std::filesystem::remove(settingsPath());
        if (c.left) {
            ASSERT_TRUE(c.left->write(settingsPath()));
        }
        options.sizeGiven = c.sizeGiven;
        const auto platform = create();
        ASSERT_TRUE(platform);
        EXPECT_EQ(platform->backend().visibleSize(), c.visible) << c.sizeGiven;
        EXPECT_EQ(platform->sdl().windowState().width, c.windowWidth) << c.sizeGiven;
        EXPECT_EQ(platform->sdl().windowState().height, c.windowHeight) << c.sizeGiven;
    }
}

TEST_F(DesktopPlatformTest, TheWindowIsRememberedWhenItChangesAndWhenTheRunFinishes) {
    const auto platform = create();
    ASSERT_TRUE(platform);
    // This comes before the resize, so that the larger window leaves the visible size at 1280x720.
    platform->keepVisibleSize();
    platform->sdl().setWindowSize(1700, 1000);
    // The platform learns of the resize from SDL's queue. The file is read before finish() is
    // called, so the change alone must have saved it.
    poll(*platform);
    // A script's layouts stay; the window is still remembered as it is.
    EXPECT_EQ(platform->backend().visibleSize(), (eng::Size{1280, 720}));
    EXPECT_EQ(DesktopWindowSettings::read(settingsPath()),
              (DesktopWindowSettings{1700, 1000, false}));

    // With the file gone, the read below can only succeed if finish() writes it again.
    std::filesystem::remove(settingsPath());
    platform->finish();
    EXPECT_EQ(DesktopWindowSettings::read(settingsPath()),
              (DesktopWindowSettings{1700, 1000, false}));
}

TEST_F(DesktopPlatformTest, AnalyticsGoToTheLogInTheSaveDirectory) {
    const auto platform = create();
    ASSERT_TRUE(platform);
    EXPECT_EQ(platform->recorder(), nullptr);
    platform->sendAnalytics("logged", "Use Meteor", {{"Meteors Left", "2"}});
    // The expected text comes from the handlers' own formatter, so this checks where the line goes
    // and its closing newline, not its format.
    EXPECT_EQ(
        platform_test::readFile(dir.path("analytics.log")),
        ox::AdsAnalyticsHandlers::line("logged", "Use Meteor", {{"Meteors Left", "2"}}) + "\n");
}

}  // namespace
