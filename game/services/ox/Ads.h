#pragma once
// The service kit's ads-and-analytics class: each operation is one static call on the platform
// side's class through the engine's native bridge: the networks' start-up, the analytics
// operations, the rewarded video, the offer wall and the page of more games.
//
// Rewards come back the other way: the platform's callbacks are queued (PlatformEvents) and,
// at the start of the next frame, reach every registered AdsObserver through
// onVideoRewardReceived / onOfferWallSuccess, in the order they registered; an observer may
// unregister itself or another while it is told (ObserverList).

#include <map>
#include <string>
#include <vector>

#include "engine/platform/NativeBridge.h"
#include "game/services/ObserverList.h"
#include "game/services/ox/PlatformMethod.h"

namespace ox {

class AdsObserver;

class Ads {
public:
    using Method = PlatformMethod;
    static constexpr const char* kClassPath = "com/marrowind/oxads/Ads";
    static constexpr Method kInitNetwork = {"sharedInitNetwork", "(ILjava/lang/String;)V"};
    static constexpr Method kApptentiveEngage = {"sharedApptentiveEngage", "(Ljava/lang/String;)V"};
    static constexpr Method kLogFlurry = {"sharedLogFlurry", "(Ljava/lang/String;)V"};
    static constexpr Method kPutFlurryParam = {"putFlurryParams",
                                               "(Ljava/lang/String;Ljava/lang/String;)V"};
    static constexpr Method kLogFlurryWithParams = {"sharedLogFlurryWithParams",
                                                    "(Ljava/lang/String;)V"};
    static constexpr Method kIsRewardedVideoAvailable = {"sharedIsRewardedVideoAvailable", "(I)Z"};
    static constexpr Method kShowRewardedVideo = {"sharedShowRewardedVideo", "(I)V"};
    static constexpr Method kOnEvent = {"sharedOnEvent", "(Ljava/lang/String;I)V"};
    static constexpr Method kChartboostMoreApps = {"sharedChartboostMoreApps",
                                                   "(Ljava/lang/String;)V"};

    // A network's account keys by name, as the deployment configures them; which keys a
    // network wants is the platform side's business. They cross the bridge as one JSON object.
    struct NetworkParams {
        std::map<std::string, std::string> keys;
    };

    static Ads* shared();

    // Starts network `id` with its keys.
    void initNetwork(int id, const NetworkParams& params);

    // An engagement event.
    void apptentiveEngage(const std::string& event);
    // A logged event without parameters.
    void logFlurry(const std::string& event);
    // A parameter for the next logFlurryWithParams.
    void putFlurryParam(const std::string& key, const std::string& value);
    // A logged event with the parameters put since the previous one.
    void logFlurryWithParams(const std::string& event);

    // Whether network `id` has a video ready; false when the platform cannot say.
    bool isRewardedVideoAvailable(int id);
    // Plays a rewarded video of network `id`; its reward comes back later through the
    // observers, or never when the player skips it.
    void showRewardedVideo(int id);
    // A named platform event ("OfferWall" opens the offer wall).
    void onEvent(const std::string& name, bool flag);
    // Shows the network's page of more games for `location` (an identifier of the account).
    void chartboostMoreApps(const std::string& location);

    // Adding one already registered, or removing one that is not, changes nothing.
    void addObserver(AdsObserver* observer);
    void removeObserver(AdsObserver* observer);
    // The rewards, handed to every registered observer (see above).
    void onVideoRewardReceived(int id, int amount);
    void onOfferWallSuccess(int network, double amount);

private:
    Ads() = default;
    static eng::BridgeValue call(const Method& method, const std::vector<eng::BridgeValue>& args);

    ObserverList<AdsObserver> m_observers;
};

}  // namespace ox
