// The stand-in platform side of the analytics: which kind each call becomes, and how the
// parameters put before an event travel with it and with it only.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/NativeBridge.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/AdsAnalyticsHandlers.h"

namespace {

using Params = ox::AdsAnalyticsHandlers::Params;

// One call as the sink received it. The defaulted equality lets a test compare the whole sequence
// at once, so order, missing calls and extra calls all count.
struct Sent {
    std::string kind, name;
    Params params;
    bool operator==(const Sent&) const = default;
};

// GoogleTest prints a Sent with this when a comparison fails. It is found by argument lookup, so
// it has to stay in the same namespace as Sent.
std::ostream& operator<<(std::ostream& os, const Sent& s) {
    os << s.kind << " '" << s.name << "'";
    for (const auto& [k, v] : s.params) {
        os << " " << k << "=" << v;
    }
    return os;
}

class AdsAnalyticsHandlersTest : public ::testing::Test {
protected:
    // The sink writes into this fixture, so the handlers given it must not outlive the test. Each
    // test keeps them as a local, which ends before the fixture does.
    ox::AdsAnalyticsHandlers::Sink recorder() {
        return [this](const std::string& kind, const std::string& name, const Params& params) {
            sent.push_back({kind, name, params});
        };
    }
    std::vector<Sent> sent;
    ox::Ads& ads = *ox::Ads::shared();
};

// Only logFlurryWithParams takes the parameters along, and it empties them. "Level Won" therefore
// carries the two keys put before it, with level as 0_2, and "Level Lost" right after it carries
// none.
TEST_F(AdsAnalyticsHandlersTest, ParametersGoWithTheNextEventWithParametersOnly) {
    const ox::AdsAnalyticsHandlers handlers(recorder());
    ads.putFlurryParam("level", "0_1");
    ads.putFlurryParam("level status", "1 star");
    ads.putFlurryParam("level", "0_2");  // the last value of a key wins
    ads.apptentiveEngage("level_0_2_won");
    ads.logFlurry("Use Meteor");  // neither carries nor clears them
    ads.logFlurryWithParams("Level Won");
    ads.logFlurryWithParams("Level Lost");  // nothing put since the previous one
    // An empty value is still a parameter: the key must arrive with an empty string instead of
    // being dropped.
    ads.putFlurryParam("level", "");
    ads.logFlurryWithParams("Level Started");

    const std::vector<Sent> want = {
        {"engagement", "level_0_2_won", {}},
        {"logged", "Use Meteor", {}},
        {"logged", "Level Won", {{"level", "0_2"}, {"level status", "1 star"}}},
        {"logged", "Level Lost", {}},
        {"logged", "Level Started", {{"level", ""}}},
    };
    EXPECT_EQ(sent, want);
}

TEST_F(AdsAnalyticsHandlersTest, TheHandlersLeaveTheBridgeWithTheirOwner) {
    const char* const methods[] = {"sharedApptentiveEngage", "sharedLogFlurry", "putFlurryParams",
                                   "sharedLogFlurryWithParams"};
    eng::NativeBridge& bridge = eng::NativeBridge::instance();
    {
        // Constructing the object registers the four handlers and the end of this block takes them
        // off again, which the second loop checks.
        const ox::AdsAnalyticsHandlers handlers(recorder());
        for (const char* m : methods) {
            EXPECT_TRUE(bridge.hasHandler(ox::Ads::kClassPath, m)) << m;
        }
    }
    for (const char* m : methods) {
        EXPECT_FALSE(bridge.hasHandler(ox::Ads::kClassPath, m)) << m;
    }
    // A call after that reaches nothing (and is only logged by the bridge).
    const eng::ScopedLogCapture capture;
    ads.logFlurry("Use Mine");
    // The sink would still be able to record here, so an empty list shows that the call did not
    // reach it.
    EXPECT_TRUE(sent.empty());
}

TEST_F(AdsAnalyticsHandlersTest, TheLogSinkWritesOneLineAnEvent) {
    const eng::ScopedLogCapture capture;
    // Uses the real log sink in place of the recorder. Parameters follow the quoted name as
    // key=value, separated by a comma and a space, and an event without any ends at its name.
    const ox::AdsAnalyticsHandlers handlers(ox::AdsAnalyticsHandlers::logLine);
    ads.apptentiveEngage("meteor_used");
    ads.putFlurryParam("level", "1_4");
    ads.putFlurryParam("level status", "perfect");
    ads.logFlurryWithParams("Level Won");
    const std::vector<std::string> want = {
        "analytics engagement 'meteor_used'",
        "analytics logged 'Level Won' level=1_4, level status=perfect",
    };
    // Two lines for four calls: putting a parameter writes nothing by itself.
    EXPECT_EQ(capture.lines(), want);
}

}  // namespace
