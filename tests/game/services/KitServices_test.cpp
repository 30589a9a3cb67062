// The service kit's profile, core, game-data and level classes reach the platform side as its
// classes expect them, and the start-up hands every service and network its own keys, in the
// order the platform starts them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "game/services/QBPlatformServices.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/SWCore.h"
#include "game/services/ox/SWHighway.h"
#include "game/services/ox/SWLevelUp.h"
#include "game/services/ox/SWProfile.h"

namespace {

using S = std::string;

// One call as it reached the platform side. The handlers in SetUp fill these in, and the tests
// compare whole lists of them, so a wrong class, method, argument, count or order each makes a
// test fail.
struct Call {
    std::string where;  // class path + "." + method
    std::vector<eng::BridgeValue> args;
    bool operator==(const Call&) const = default;
};

// Googletest finds this operator when it prints a failed comparison. It shows the number of
// arguments but not their values.
std::ostream& operator<<(std::ostream& os, const Call& c) {
    return os << c.where << " (" << c.args.size() << " args)";
}

class KitServicesTest : public ::testing::Test {
protected:
    // Every method of the kit answers, so a call to the wrong one shows as such.
    void SetUp() override {
        // The paths and names come from the kit's own constants, while the tests spell out the
        // expected paths by hand, so a changed constant shows up as a mismatch. A class appears
        // once for each of its methods because a handler is registered per method.
        const std::pair<const char*, const ox::PlatformMethod*> methods[] = {
            {ox::SWCore::kClassPath, &ox::SWCore::kInit},
            {ox::SWHighway::kClassPath, &ox::SWHighway::kInit},
            {ox::SWProfile::kClassPath, &ox::SWProfile::kInit},
            {ox::SWProfile::kClassPath, &ox::SWProfile::kPostFacebook},
            {ox::SWProfile::kClassPath, &ox::SWProfile::kPostTwitter},
            {ox::SWProfile::kClassPath, &ox::SWProfile::kOpenAppRatingPage},
            {ox::SWLevelUp::kClassPath, &ox::SWLevelUp::kInit},
            {ox::SWLevelUp::kClassPath, &ox::SWLevelUp::kForceOpenAllLevels},
            {ox::Ads::kClassPath, &ox::Ads::kInitNetwork},
        };
        for (const auto& [classPath, method] : methods) {
            // Built here and copied into the handler, which runs long after this loop's variables
            // are gone.
            const std::string where = std::string(classPath) + "." + method->name;
            eng::NativeBridge::instance().registerHandler(
                classPath, method->name, [this, where](const std::vector<eng::BridgeValue>& args) {
                    calls.push_back({where, args});
                    // An empty value is enough, as no test here looks at what a call returns.
                    return eng::BridgeValue{};
                });
        }
    }
    void TearDown() override {
        // The handlers hold a pointer to this fixture, so they must be gone before it is
        // destroyed. Taking them out first also means that the init below, which replaces the kept
        // settings with empty ones, records nothing.
        eng::NativeBridge::instance().unregisterAll();
        QBPlatformServices::init({});
    }
    // Filled in the order the calls arrive, which is the order the start-up test checks.
    std::vector<Call> calls;
};

TEST_F(KitServicesTest, EachOperationCallsItsPlatformMethod) {
    struct Case {
        const char* name;
        std::function<void()> call;
        Call want;
        const char* signature;
        // Compared with the JNI text written out in the case: three strings and no result for the
        // Facebook post, two strings and a boolean (Z) for the Twitter post, and no arguments for
        // the rating page.
        const char* declared;  // the signature the class declares
    };
    const Case cases[] = {
        {"facebook",
         [] { ox::SWProfile::postFacebook("my score", "https://s.example", "https://i.example"); },
         {"com/marrowind/oxsw/SWProfile.sharedPostFacebook",
          {S("my score"), S("https://s.example"), S("https://i.example")}},
         "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
         ox::SWProfile::kPostFacebook.signature},
        {"twitter",
         [] { ox::SWProfile::postTwitter("my score", "https://s.example", true); },
         {"com/marrowind/oxsw/SWProfile.sharedPostTwitter",
          {S("my score"), S("https://s.example"), true}},
         "(Ljava/lang/String;Ljava/lang/String;Z)V",
         ox::SWProfile::kPostTwitter.signature},
        {"rating",
         [] { ox::SWProfile::openAppRatingPage(); },
         {"com/marrowind/oxsw/SWProfile.sharedOpenAppRatingPage", {}},
         "()V",
         ox::SWProfile::kOpenAppRatingPage.signature},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.declared, c.signature);
        // The fixture lives through the whole loop, so without this the second case would also see
        // the first case's call.
        calls.clear();
        c.call();
        // A list of exactly one call, so a second call made by the same operation fails too.
        EXPECT_EQ(calls, std::vector<Call>{c.want});
    }
}

TEST_F(KitServicesTest, StartUpStartsTheKitThenEveryNetworkInOrderWithItsKeys) {
    QBServicesConfig config;
    config.customSecret = "cs";
    config.gameTitle = "Orbit Warden";
    config.gameKey = "gk";
    config.environmentKey = "ek";
    config.consumerKey = "ck";
    config.consumerSecret = "csec";
    // Chartboost's keys are expected at id 1 and Flurry's at id 5. "Unknown" matches no network
    // the start-up knows, so its entry must lead to no call at all.
    config.networks = {{"Chartboost", {{"appId", "c1"}, {"signature", "c2"}}},
                       {"Flurry", {{"apiKey", "f1"}}},
                       {"Unknown", {{"x", "y"}}}};
    QBPlatformServices::init(config);
    const std::string ads = "com/marrowind/oxads/Ads.sharedInitNetwork";
    // The four kit classes come first, then the networks in start order, which is not numeric: 5
    // comes after 10. A network without keys is still started, with "{}" as its keys, as happens
    // for 0, 2, 3, 8 and 10.
    const std::vector<Call> want = {
        {"com/marrowind/oxsw/SWCore.sharedInit", {S("cs"), S("Orbit Warden")}},
        {"com/marrowind/oxsw/SWHighway.sharedInit", {S("gk"), S("ek")}},
        {"com/marrowind/oxsw/SWProfile.sharedInit", {S("ck"), S("csec")}},
        {"com/marrowind/oxsw/SWLevelUp.sharedInit", {1}},
        {"com/marrowind/oxsw/SWLevelUp.sharedForceOpenAllLevels", {}},
        {ads, {0, S("{}")}},
        {ads, {1, S(R"({"appId":"c1","signature":"c2"})")}},
        {ads, {2, S("{}")}},
        {ads, {3, S("{}")}},
        {ads, {8, S("{}")}},
        {ads, {10, S("{}")}},
        {ads, {5, S(R"({"apiKey":"f1"})")}},
    };
    EXPECT_EQ(calls, want);
    // The settings stay readable after the start-up; init does not merely pass them on.
    EXPECT_EQ(QBPlatformServices::config().consumerKey, "ck");
}

}  // namespace
