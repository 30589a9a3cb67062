#pragma once
// The game's side of the platform services: the start-up step that hands the deployment's
// settings to the service kit and the ad networks, the settings themselves for whoever needs
// an address or an identifier, and the free repair's reward for whoever waits for it.
//
// The free repair: a video reward of network kFreeHealthVideo goes to every registered
// QBVideoRewardObserver (the lose window while it is open), over a copy of the set taken when
// it arrives, so an observer may unregister (or be destroyed after unregistering) while it is
// told.

#include <string>
#include <vector>

#include "game/services/ObserverList.h"
#include "game/services/QBServicesConfig.h"

class QBVideoRewardObserver;

class QBPlatformServices {
public:
    // The rewarded-video network of the lose window's free repair.
    static constexpr int kFreeHealthVideo = 11;

    // An ad network: its id on the platform side and its name in the settings.
    struct Network {
        int id;
        const char* name;
    };
    // Every network, in the order they are started.
    static const std::vector<Network>& networks();

    // Start-up step 1: keeps `config` and starts the kit's core, game-data, profile and level
    // services, then every network, each with its keys.
    static void init(const QBServicesConfig& config);
    // The same with the settings of the file at `path` (QBServicesConfig::load), saying in the
    // log where they came from or why there are none, never what they hold.
    static void initFromFile(const std::string& path);
    static const QBServicesConfig& config();

    static void addVideoRewardObserver(QBVideoRewardObserver* observer);
    static void removeVideoRewardObserver(QBVideoRewardObserver* observer);
    // Tells the observers of a video reward; false when none was registered to be told.
    static bool onVideoRewardReceived(int id, int amount);

private:
    static ObserverList<QBVideoRewardObserver>& observers();
};
