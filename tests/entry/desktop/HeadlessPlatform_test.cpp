/*
 * Exercises a platform without a window that is also its own recorder. Sounds and URLs enter
 * through the backend and analytics through the platform, and takeEvents() hands back all three
 * and empties them. A dialog shown through the backend stays open until the recorder answers it
 * with a valid button, which runs the caller's callback.
 */
#include "entry/desktop/HeadlessPlatform.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/platform/PlatformTestSupport.h"

namespace {

using Event = PlatformRecorder::AnalyticsEvent;

TEST(HeadlessPlatform, RecordsTheAnalyticsBesideWhatTheBackendPlayedOnceEach) {
    platform_test::TempDir dir;
    // With the temporary folder as a search path, the full path given to playEffect() is recorded
    // relative to it, as "sound/a.ogg".
    platform_test::SearchPathGuard paths({dir.str()});
    const auto platform = HeadlessPlatform::create(320, 240);
    ASSERT_TRUE(platform);
    ASSERT_EQ(platform->recorder(), platform.get());
    eng::Backend& backend = platform->backend();
    EXPECT_EQ(&backend, &platform->headless());

    backend.playEffect(dir.path("sound/a.ogg"), 1, 0, 1);
    platform->sendAnalytics("logged", "Use Meteor", {});
    backend.openUrl("https://example.org/rate");
    platform->sendAnalytics("logged", "Free Health Pressed", {{"Free Health Available", "Yes"}});
    backend.playEffect(dir.path("sound/b.ogg"), 1, 0, 1);

    PlatformRecorder::Events events = platform->takeEvents();
    EXPECT_EQ(events.sounds, (std::vector<std::string>{"sound/a.ogg", "sound/b.ogg"}));
    EXPECT_EQ(events.analytics,
              (std::vector<Event>{
                  {"logged", "Use Meteor", {}},
                  {"logged", "Free Health Pressed", {{"Free Health Available", "Yes"}}}}));
    EXPECT_EQ(events.urls, std::vector<std::string>{"https://example.org/rate"});

    // Nothing happens between the two calls, so empty lists here show that the first call cleared
    // what it returned.
    events = platform->takeEvents();
    EXPECT_TRUE(events.sounds.empty());
    EXPECT_TRUE(events.analytics.empty());
    EXPECT_TRUE(events.urls.empty());
}

TEST(HeadlessPlatform, TheRecorderSeesAndAnswersTheBackendsDialog) {
    const auto platform = HeadlessPlatform::create(320, 240);
    ASSERT_TRUE(platform);
    PlatformRecorder& recorder = *platform->recorder();
    EXPECT_FALSE(recorder.openDialog());
    EXPECT_FALSE(recorder.answerDialog(0));

    // No button has index -1, so the value shows whether the callback has run.
    int answer = -1;
    platform->backend().showMessageBox({"Selling turret", "Sure?", {"Yes", "No"}},
                                       [&answer](int button) { answer = button; });
    ASSERT_TRUE(recorder.openDialog());
    EXPECT_EQ(recorder.openDialog()->title, "Selling turret");
    // Two buttons have indices 0 and 1, so 2 is refused. The refusal must leave the dialog open,
    // or the valid answer that follows would fail.
    EXPECT_FALSE(recorder.answerDialog(2));
    EXPECT_TRUE(recorder.answerDialog(1));
    EXPECT_EQ(answer, 1);
    EXPECT_FALSE(recorder.openDialog());
}

TEST(HeadlessPlatform, RefusesAnEmptySize) {
    EXPECT_EQ(HeadlessPlatform::create(0, 10), nullptr);
}

}  // namespace
