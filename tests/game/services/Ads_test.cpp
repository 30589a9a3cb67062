// ox::Ads's operations reach the platform side as the phone's class expects them:
// the class path, the method name and a signature the bridge accepts for the arguments given.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "services/ox/Ads.h"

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
    void TearDown() override { eng::NativeBridge::instance().unregisterAll(); }
};

TEST_F(AdsTest, EachOperationCallsItsPlatformMethodWithItsArguments) {
    using S = std::string;
    const Case cases[] = {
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
             {"sharedApptentiveEngage", "sharedLogFlurry", "putFlurryParams",
              "sharedLogFlurryWithParams", "sharedShowRewardedVideo", "sharedOnEvent"}) {
            bridge.registerHandler("com/marrowind/oxads/Ads", m,
                                   [&calls, m](const std::vector<eng::BridgeValue>& args) {
                                       calls.emplace_back(m, args);
                                       return eng::BridgeValue{};
                                   });
        }
        c.call(*ox::Ads::shared());
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, c.methodName);
        EXPECT_EQ(calls[0].second, c.args);
        bridge.unregisterAll();
    }
}

}  // namespace
