// ox::Ads's operations reach the platform side as the phone's class expects them:
// the class path, the method name and a signature the bridge accepts for the arguments given;
// and its rewards reach its observers.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/AdsObserver.h"

namespace {

struct Case {
    const char* name;
    std::function<void(ox::Ads&)> call;
    const ox::Ads::Method& method;
    const char* methodName;
    const char* signature;
    std::vector<eng::BridgeValue> args;
};

class AdsTest : public ::testing::Test {
protected:
    // The bridge outlives the test, and the handlers here hold references to locals of the test
    // body. An ASSERT that leaves the body early skips the cleanup in the loop, so this one is
    // needed as well.
    void TearDown() override { eng::NativeBridge::instance().unregisterAll(); }
};

TEST_F(AdsTest, EachOperationCallsItsPlatformMethodWithItsArguments) {
    using S = std::string;
    // Strings are wrapped in S so that the expected value holds a std::string and not a character
    // pointer converted to something else. The kind of value matters in the comparison: the event
    // flag must arrive as the integer 0, not as false.
    const Case cases[] = {
        // The keys cross as one JSON object.
        {"network",
         [](ox::Ads& a) {
             a.initNetwork(3, {{{"appId", "a1"}, {"zone", "z \"2\""}}});
         },
         ox::Ads::kInitNetwork,
         "sharedInitNetwork",
         "(ILjava/lang/String;)V",
         {3, S(R"({"appId":"a1","zone":"z \"2\""})")}},
        {"network without keys",
         [](ox::Ads& a) { a.initNetwork(0, {}); },
         ox::Ads::kInitNetwork,
         "sharedInitNetwork",
         "(ILjava/lang/String;)V",
         {0, S("{}")}},
        {"engage",
         [](ox::Ads& a) { a.apptentiveEngage("meteor_used"); },
         ox::Ads::kApptentiveEngage,
         "sharedApptentiveEngage",
         "(Ljava/lang/String;)V",
         {S("meteor_used")}},
        {"log",
         [](ox::Ads& a) { a.logFlurry("Use Meteor"); },
         ox::Ads::kLogFlurry,
         "sharedLogFlurry",
         "(Ljava/lang/String;)V",
         {S("Use Meteor")}},
        {"param",
         [](ox::Ads& a) { a.putFlurryParam("level status", "3 stars"); },
         ox::Ads::kPutFlurryParam,
         "putFlurryParams",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {S("level status"), S("3 stars")}},
        // An empty value still goes across, as an empty string.
        {"empty param",
         [](ox::Ads& a) { a.putFlurryParam("level", ""); },
         ox::Ads::kPutFlurryParam,
         "putFlurryParams",
         "(Ljava/lang/String;Ljava/lang/String;)V",
         {S("level"), S("")}},
        {"log with params",
         [](ox::Ads& a) { a.logFlurryWithParams("Level Won"); },
         ox::Ads::kLogFlurryWithParams,
         "sharedLogFlurryWithParams",
         "(Ljava/lang/String;)V",
         {S("Level Won")}},
        {"rewarded video",
         [](ox::Ads& a) { a.showRewardedVideo(11); },
         ox::Ads::kShowRewardedVideo,
         "sharedShowRewardedVideo",
         "(I)V",
         {11}},
        {"video ready",
         [](ox::Ads& a) { a.isRewardedVideoAvailable(11); },
         ox::Ads::kIsRewardedVideoAvailable,
         "sharedIsRewardedVideoAvailable",
         "(I)Z",
         {11}},
        {"more games",
         [](ox::Ads& a) { a.chartboostMoreApps("Main Menu"); },
         ox::Ads::kChartboostMoreApps,
         "sharedChartboostMoreApps",
         "(Ljava/lang/String;)V",
         {S("Main Menu")}},
        // The flag crosses as the integer the platform's signature asks for.
        {"event",
         [](ox::Ads& a) { a.onEvent("OfferWall", false); },
         ox::Ads::kOnEvent,
         "sharedOnEvent",
         "(Ljava/lang/String;I)V",
         {S("OfferWall"), 0}},
    };
    eng::NativeBridge& bridge = eng::NativeBridge::instance();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(c.method.name, c.methodName);
        EXPECT_STREQ(c.method.signature, c.signature);
        // Every method of the class answers, so a call to the wrong one is seen as such.
        std::vector<std::pair<std::string, std::vector<eng::BridgeValue>>> calls;
        for (const char* m :
             {"sharedInitNetwork", "sharedApptentiveEngage", "sharedLogFlurry", "putFlurryParams",
              "sharedLogFlurryWithParams", "sharedIsRewardedVideoAvailable",
              "sharedShowRewardedVideo", "sharedOnEvent", "sharedChartboostMoreApps"}) {
            // The class path is spelled out instead of taken from kClassPath, so a changed
            // constant would leave these handlers uncalled and fail the test. The method name is
            // captured by value because the loop variable changes with each pass.
            bridge.registerHandler("com/marrowind/oxads/Ads", m,
                                   [&calls, m](const std::vector<eng::BridgeValue>& args) {
                                       calls.emplace_back(m, args);
                                       // A bool, since one of the methods has a boolean result.
                                       // The test looks only at the recorded call, not at what the
                                       // operation returns.
                                       return eng::BridgeValue{false};
                                   });
        }
        c.call(*ox::Ads::shared());
        // Stops here when nothing or too much arrived, as the next lines read the first entry.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, c.methodName);
        EXPECT_EQ(calls[0].second, c.args);
        // The handlers refer to this pass's list of calls, so they have to go before it does.
        bridge.unregisterAll();
    }
}

// Only a bool that is true counts as ready. The integer 1 and an empty value are answers of the
// wrong kind and are read as not ready, and so is having no handler at all.
TEST_F(AdsTest, AVideoIsReadyOnlyWhenThePlatformSaysSo) {
    ox::Ads& ads = *ox::Ads::shared();
    EXPECT_FALSE(ads.isRewardedVideoAvailable(11)) << "no platform behind the bridge";
    const struct {
        eng::BridgeValue answer;
        bool ready;
    } cases[] = {{true, true}, {false, false}, {1, false}, {eng::BridgeValue{}, false}};
    for (const auto& c : cases) {
        // Registering the same class and method again replaces the handler of the previous pass,
        // so each case is answered with its own value.
        eng::NativeBridge::instance().registerHandler(
            ox::Ads::kClassPath, "sharedIsRewardedVideoAvailable",
            [&c](const std::vector<eng::BridgeValue>&) { return c.answer; });
        // The index of the kind of value held tells in a failure message which answer was given.
        EXPECT_EQ(ads.isRewardedVideoAvailable(11), c.ready) << c.answer.index();
    }
}

// Writes down what it is told; may unregister another observer when told.
class Recorder : public ox::AdsObserver {
public:
    // The log is shared by reference, so entries of several recorders stand in the order they were
    // told. It must outlive them.
    explicit Recorder(std::vector<std::string>& log, const char* name) : m_log(log), m_name(name) {}
    void onVideoRewardReceived(int id, int amount) override {
        m_log.push_back(m_name + " video " + std::to_string(id) + " " + std::to_string(amount));
        // Changes the observer list while ox::Ads is in the middle of telling it, the situation
        // the rewards test needs.
        if (dropOnReward) {
            ox::Ads::shared()->removeObserver(dropOnReward);
        }
    }
    void onOfferWallSuccess(int network, double amount) override {
        // std::to_string writes a double with six decimals, so 2.5 appears as 2.500000.
        m_log.push_back(m_name + " wall " + std::to_string(network) + " " + std::to_string(amount));
    }
    // Not owned; null means nobody is dropped.
    ox::AdsObserver* dropOnReward = nullptr;

private:
    std::vector<std::string>& m_log;
    std::string m_name;
};

TEST_F(AdsTest, RewardsReachEveryObserverStillRegistered) {
    ox::Ads& ads = *ox::Ads::shared();
    std::vector<std::string> log;
    Recorder first(log, "first"), second(log, "second");
    // ox::Ads is shared and keeps plain pointers to these locals, so both must be unregistered
    // before the test ends: second goes when first is told of the reward, first by the explicit
    // call.
    ads.addObserver(&first);
    ads.addObserver(&second);
    ads.addObserver(&first);  // once is enough
    ads.onVideoRewardReceived(3, 50);
    ads.onOfferWallSuccess(8, 2.5);
    // One told first has the other unregister: the other is not told after that.
    first.dropOnReward = &second;
    // first is told first, as it was added first, and drops second before its turn. The log gains
    // "first video 11 1" and nothing from second.
    ads.onVideoRewardReceived(11, 1);
    ads.removeObserver(&first);
    // Nobody is registered any more, so this reward leaves no entry.
    ads.onVideoRewardReceived(4, 4);
    const std::vector<std::string> want = {
        "first video 3 50",       "second video 3 50", "first wall 8 2.500000",
        "second wall 8 2.500000", "first video 11 1",
    };
    // Five entries: two for each of the first two rewards, one for the third, none for the last. A
    // double registration of first would show as repeated lines.
    EXPECT_EQ(log, want);
}

}  // namespace
