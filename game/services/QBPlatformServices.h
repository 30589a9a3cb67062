#pragma once
// The game's side of the platform services (dialogs, rewarded video, offer wall, analytics).
// For now only the start-up step and the entry points through which the platform delivers
// rewards; the services themselves are filled in with their bridges.

#include <string>

class QBPlatformServices {
public:
    struct Config {
        // Whether the rewarded-video network reports a video as ready.
        bool rewardedVideoAvailable = false;
    };

    // Start-up step 1: initialise the service kit and the networks.
    static void init(const Config& config);
    static const Config& config();

    // Called by the platform side (and by scripts) when a reward arrives; run on the frame
    // thread.
    static void onVideoRewardReceived(int id, int amount);
    static void onOfferWallSuccess(int network, double amount);
};
