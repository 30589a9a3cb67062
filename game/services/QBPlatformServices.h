#pragma once
// The game's side of the platform services (dialogs, rewarded video, offer wall, analytics).
// For now the start-up step, the configuration the game reads and the entry points through
// which the platform delivers rewards; the services themselves are filled in with their
// bridges.
//
// A video reward goes to every registered observer, over a copy of the set taken when it
// arrives, so an observer may unregister (or be destroyed after unregistering) while it is told.

#include <string>
#include <vector>

class QBVideoRewardObserver;

class QBPlatformServices {
public:
    // The rewarded-video network of the lose window's free repair.
    static constexpr int kFreeHealthVideo = 11;

    struct Config {
        // Whether the rewarded-video network reports a video as ready.
        bool rewardedVideoAvailable = false;
        // The game's page and picture, linked from score posts.
        std::string pageLink = "https://orbitwarden.example/";
        std::string pictureLink = "https://orbitwarden.example/icon.png";
    };

    // Start-up step 1: initialise the service kit and the networks.
    static void init(const Config& config);
    static const Config& config();

    static void addVideoRewardObserver(QBVideoRewardObserver* observer);
    static void removeVideoRewardObserver(QBVideoRewardObserver* observer);

    // Called by the platform side (and by scripts) when a reward arrives; run on the frame
    // thread.
    static void onVideoRewardReceived(int id, int amount);
    static void onOfferWallSuccess(int network, double amount);

private:
    static std::vector<QBVideoRewardObserver*>& observers();
};
