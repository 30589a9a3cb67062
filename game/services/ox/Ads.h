#pragma once
// The service kit's ads-and-analytics class: each operation is one static call on the platform
// side's class through the engine's native bridge: the analytics operations, the rewarded video
// and the platform's named events.

#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"

namespace ox {

class Ads {
public:
    struct Method {
        const char* name;
        const char* signature;
    };
    static constexpr const char* kClassPath = "com/marrowind/oxads/Ads";
    static constexpr Method kApptentiveEngage = {"sharedApptentiveEngage", "(Ljava/lang/String;)V"};
    static constexpr Method kLogFlurry = {"sharedLogFlurry", "(Ljava/lang/String;)V"};
    static constexpr Method kPutFlurryParam = {"putFlurryParams",
                                               "(Ljava/lang/String;Ljava/lang/String;)V"};
    static constexpr Method kLogFlurryWithParams = {"sharedLogFlurryWithParams",
                                                    "(Ljava/lang/String;)V"};
    static constexpr Method kShowRewardedVideo = {"sharedShowRewardedVideo", "(I)V"};
    static constexpr Method kOnEvent = {"sharedOnEvent", "(Ljava/lang/String;I)V"};
    static constexpr Method kChartboostMoreApps = {"sharedChartboostMoreApps",
                                                   "(Ljava/lang/String;)V"};

    static Ads* shared();

    // An engagement event.
    void apptentiveEngage(const std::string& event);
    // A logged event without parameters.
    void logFlurry(const std::string& event);
    // A parameter for the next logFlurryWithParams.
    void putFlurryParam(const std::string& key, const std::string& value);
    // A logged event with the parameters put since the previous one.
    void logFlurryWithParams(const std::string& event);

    // Plays a rewarded video of network `id`; its reward comes back later through
    // QBPlatformServices::onVideoRewardReceived, or never when the player skips it.
    void showRewardedVideo(int id);
    // A named platform event ("OfferWall" opens the offer wall).
    void onEvent(const std::string& name, bool flag);
    // The network's page of more games, shown for the named location.
    void chartboostMoreApps(const std::string& location);

private:
    Ads() = default;
    static void call(const Method& method, const std::vector<eng::BridgeValue>& args);
};

}  // namespace ox
