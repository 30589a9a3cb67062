// The stand-in platform side (desktop and headless): posts, the rating page and more games
// open https pages filled from the settings, or nothing when a setting is missing or unsafe;
// a video is ready only when told so; analytics go to a file, one line an event; the kit's
// start-up calls are taken quietly.

#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backends/headless/HeadlessBackend.h"
#include "engine/base/Log.h"
#include "engine/platform/NativeBridge.h"
#include "engine/platform/Platform.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/AdsRewardHandlers.h"
#include "game/services/ox/AnalyticsLogFile.h"
#include "game/services/ox/KitStartHandlers.h"
#include "game/services/ox/SWProfile.h"
#include "game/services/ox/WebPageHandlers.h"

namespace {

// Runs the platform calls against a headless backend, which notes the addresses it is asked to
// open, so the tests can read them back.
class PlatformHandlersTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_backend = eng::HeadlessBackend::create(320, 240);
        // A fatal failure here leaves SetUp at once, and googletest then skips the test body, so
        // no test runs with a null backend.
        ASSERT_TRUE(m_backend);
        eng::Platform::setBackend(m_backend.get());
    }
    void TearDown() override {
        eng::NativeBridge::instance().unregisterAll();
        // The platform was given a bare pointer, so it must let go before the fixture destroys the
        // backend.
        eng::Platform::setBackend(nullptr);
    }
    // Takes the noted events out of the backend, which is why each case can expect only its own
    // address.
    std::vector<std::string> opened() { return m_backend->takeEvents().urls; }

    std::unique_ptr<eng::HeadlessBackend> m_backend;
};

TEST_F(PlatformHandlersTest, EachPageOpensItsAddressWithTheTextEscaped) {
    QBServicesConfig config;
    config.shareTwitter = "https://tw.example/intent?text={text}&url={link}";
    config.shareFacebook = "https://fb.example/share?u={link}&quote={text}&p={picture}";
    config.ratingPage = "https://store.example/rate";
    config.moreGamesPage = "https://more.example/games#{location}";
    // Nothing below calls this object by name: its being alive is what turns the platform calls
    // into opened pages.
    const ox::WebPageHandlers pages(config);
    // Full of characters that mean something in an address: a bare & would start a new parameter
    // and a bare # would cut off the rest. Escaped, they become %26 and %23, a space becomes %20
    // and the apostrophe %27.
    const std::string text = "I bet you can't beat my score: 1 200 & #1 :)";
    const std::string escaped =
        "I%20bet%20you%20can%27t%20beat%20my%20score%3A%201%20200%20%26%20%231%20%3A%29";

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string address;
    };
    // The link is escaped as well, so its own ? and = stay inside the url parameter. Posting
    // without the link leaves "url=" in place with nothing after it. The rating page has no fields
    // and is opened as written.
    const Case cases[] = {
        {"twitter", [&] { ox::SWProfile::postTwitter(text, "https://s.example/app?id=1", true); },
         "https://tw.example/intent?text=" + escaped +
             "&url=https%3A%2F%2Fs.example%2Fapp%3Fid%3D1"},
        {"twitter without the link",
         [&] { ox::SWProfile::postTwitter(text, "https://s.example/", false); },
         "https://tw.example/intent?text=" + escaped + "&url="},
        {"facebook",
         [&] {
             ox::SWProfile::postFacebook(text, "https://s.example/", "https://i.example/a.png");
         },
         "https://fb.example/share?u=https%3A%2F%2Fs.example%2F&quote=" + escaped +
             "&p=https%3A%2F%2Fi.example%2Fa.png"},
        {"rating", [] { ox::SWProfile::openAppRatingPage(); }, "https://store.example/rate"},
        {"more games", [] { ox::Ads::shared()->chartboostMoreApps("Main Menu"); },
         "https://more.example/games#Main%20Menu"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.call();
        EXPECT_EQ(opened(), std::vector<std::string>{c.address});
    }
}

TEST_F(PlatformHandlersTest, AMissingOrUnsafeAddressOpensNothingAndSaysWhich) {
    QBServicesConfig config;
    // The cases change config after this line and expect the handlers to follow, so the handlers
    // must read this very object at each call. It is declared first and therefore outlives them.
    const ox::WebPageHandlers pages(config);
    struct Case {
        const char* name;
        std::function<void(QBServicesConfig&)> set;
        std::function<void()> call;
        // A part of the expected log line, enough to name the setting at fault.
        const char* says;
    };
    const auto twitter = [] { ox::SWProfile::postTwitter("score", "https://s.example/", true); };
    const auto rating = [] { ox::SWProfile::openAppRatingPage(); };
    const auto more = [] { ox::Ads::shared()->chartboostMoreApps("Main Menu"); };
    // The first three leave the setting empty and expect "no ... address"; the rest set one that
    // is refused. With {text} as the host, the posted text would decide which site opens. {key} is
    // not a field the more games page fills, unlike {location}.
    const Case cases[] = {
        {"no settings", [](QBServicesConfig&) {}, twitter, "no shareTwitter address"},
        {"no rating page", [](QBServicesConfig&) {}, rating, "no ratingPage address"},
        {"no more games", [](QBServicesConfig&) {}, more, "no moreGames.page address"},
        {"plain http", [](QBServicesConfig& c) { c.ratingPage = "http://store.example/"; }, rating,
         "ratingPage setting is not an https address"},
        {"another scheme", [](QBServicesConfig& c) { c.ratingPage = "file:///etc/passwd"; }, rating,
         "ratingPage setting is not"},
        {"the text picks the host",
         [](QBServicesConfig& c) { c.shareTwitter = "https://{text}/post"; }, twitter,
         "shareTwitter setting is not"},
        {"a field no one fills",
         [](QBServicesConfig& c) { c.moreGamesPage = "https://more.example/?k={key}"; }, more,
         "moreGames.page setting is not"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case from empty settings, so an address set by an earlier case cannot be the
        // one that is used or refused.
        config = {};
        c.set(config);
        const eng::ScopedLogCapture capture;
        c.call();
        EXPECT_TRUE(opened().empty());
        EXPECT_EQ(capture.count(c.says), 1u);
    }
}

TEST_F(PlatformHandlersTest, AVideoIsReadyOnlyWhenTheStandInIsToldSo) {
    for (const bool ready : {false, true}) {
        const ox::AdsRewardHandlers rewards(ready);
        EXPECT_EQ(ox::Ads::shared()->isRewardedVideoAvailable(11), ready);
        const eng::ScopedLogCapture capture;
        ox::Ads::shared()->showRewardedVideo(11);
        ox::Ads::shared()->onEvent("OfferWall", false);
        // Showing the video and sending the event each leave one log line, whether or not a video
        // is ready.
        EXPECT_EQ(capture.count("rewarded video of network 11"), 1u);
        EXPECT_EQ(capture.count("'OfferWall'"), 1u);
    }
    EXPECT_FALSE(ox::Ads::shared()->isRewardedVideoAvailable(11)) << "gone with its owner";
}

TEST_F(PlatformHandlersTest, TheKitStartsQuietlyWithoutKeepingOrLoggingItsKeys) {
    // Takes the start-up calls for as long as the test runs.
    const ox::KitStartHandlers kit;
    QBServicesConfig config;
    // The same marker is used for a kit key and a network key, so both ways into the start-up
    // carry a secret.
    config.consumerSecret = "s3cret";
    config.networks = {{"AdMob", {{"appId", "s3cret"}}}};
    const eng::ScopedLogCapture capture;
    QBPlatformServices::init(config);
    // The message is built only when the check fails, so front() is never called on an empty list.
    EXPECT_TRUE(capture.lines().empty()) << capture.lines().front();
    // The settings are kept in static state, so they are emptied here; this fixture's TearDown
    // does not do it.
    QBPlatformServices::init({});
}

TEST(AnalyticsLogFile, AppendsOneLineAnEventAcrossRuns) {
    // The process id keeps test runs at the same time apart. The folder is removed first in case
    // an earlier run with the same id left one behind.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                      ("ow_analytics_test_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::string path = ox::AnalyticsLogFile::defaultPath(dir.string());
    EXPECT_EQ(path, (dir / "analytics.log").string());
    // The temporary stream closes at the end of this statement, so the old line is in the file
    // before the log is opened for appending.
    std::ofstream(path) << "engagement 'from before'\n";
    {
        // The inner block destroys this object before the file is opened again, as the end of a
        // run would.
        ox::AnalyticsLogFile file(path);
        file.append("engagement", "meteor_used", {});
        file.append("logged", "Level Won", {{"level", "0_1"}, {"level status", "3 stars"}});
    }
    // A later run adds to the same file; a line break cannot split an event.
    ox::AnalyticsLogFile(path).append("logged", "two\nlines", {{"k", "v\r\nw"}});
    std::ifstream in(path);
    std::vector<std::string> lines;
    // getline splits at line breaks, so one that was written out raw would give more than the four
    // lines expected.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    // An event without parameters ends after its quoted name; several are joined by a comma and a
    // space. A line break is written as the two characters \n, so "v\r\nw" takes up one line as
    // v\r\nw.
    const std::vector<std::string> want = {
        "engagement 'from before'",
        "engagement 'meteor_used'",
        "logged 'Level Won' level=0_1, level status=3 stars",
        "logged 'two\\nlines' k=v\\r\\nw",
    };
    EXPECT_EQ(lines, want);
    std::filesystem::remove_all(dir);
}

TEST(AnalyticsLogFile, AFileThatCannotBeWrittenDropsTheEventsAndSaysSoOnce) {
    // Made before the capture starts, so the single message counted below comes from the two
    // appends: the first reports the failure and the second stays silent.
    ox::AnalyticsLogFile file("/nonexistent-dir/analytics.log");
    const eng::ScopedLogCapture capture;
    file.append("logged", "a", {});
    file.append("logged", "b", {});
    EXPECT_EQ(capture.count("cannot write /nonexistent-dir/analytics.log"), 1u);
}

}  // namespace
