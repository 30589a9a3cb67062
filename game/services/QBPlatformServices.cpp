/*
 * Passes the settings to the kit and the ad networks at start-up, and passes video rewards to
 * registered observers later. A settings file goes through QBServicesConfig::load and then init,
 * which stores the result before it starts anything. The stored settings and the observer set are
 * function-local statics, shared by the whole program. A missing or malformed file still reaches
 * init, with empty settings, so the services start either way.
 */
#include "game/services/QBPlatformServices.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "game/services/QBVideoRewardObserver.h"
#include "game/services/ox/Ads.h"
#include "game/services/ox/SWCore.h"
#include "game/services/ox/SWHighway.h"
#include "game/services/ox/SWLevelUp.h"
#include "game/services/ox/SWProfile.h"

namespace {

// The level service knows one world; the game keeps the levels' progress itself.
constexpr int kLevelUpWorlds = 1;

// Made on the first call, so config() before init gives empty settings instead of an unset object.
// A later init overwrites the same object, so a reference from config() then shows the new values.
QBServicesConfig& current() {
    static QBServicesConfig config;
    return config;
}

}  // namespace

const std::vector<QBPlatformServices::Network>& QBPlatformServices::networks() {
    static const std::vector<Network> table = {
        {0, "AdMob"}, {1, "Chartboost"}, {2, "AppLovin"}, {3, "AdColony"},
        {8, "Fyber"}, {10, "NativeX"},   {5, "Flurry"},
    };
    return table;
}

void QBPlatformServices::init(const QBServicesConfig& config) {
    current() = config;
    const QBServicesConfig& c = current();
    ox::SWCore::init(c.customSecret, c.gameTitle);
    ox::SWHighway::init(c.gameKey, c.environmentKey);
    ox::SWProfile::init(c.consumerKey, c.consumerSecret);
    ox::SWLevelUp::init(kLevelUpWorlds);
    ox::SWLevelUp::forceOpenAllLevels();
    // The table drives the loop, not the settings: a network absent from the file still starts,
    // with no keys, and a name in the file that is not in the table is never looked up. Names must
    // match exactly, case included.
    for (const Network& network : networks()) {
        const auto keys = c.networks.find(network.name);
        ox::Ads::shared()->initNetwork(
            network.id, {keys == c.networks.end() ? QBServicesConfig::Keys{} : keys->second});
    }
}

void QBPlatformServices::initFromFile(const std::string& path) {
    const QBServicesConfig::Loaded loaded = QBServicesConfig::load(path);
    if (!loaded.found) {
        eng::log("services: no settings at %s; the services run without accounts or addresses",
                 path.c_str());
    } else if (!loaded.problem.empty()) {
        eng::log(
            "services: the settings at %s are ignored (%s); the services run without "
            "accounts or addresses",
            path.c_str(), loaded.problem.c_str());
    } else {
        eng::log("services: settings read from %s", path.c_str());
        std::error_code error;
        const auto perms = std::filesystem::status(path, error).permissions();
        using P = std::filesystem::perms;
        // The error check has to come first: a failed status reports unknown permissions, whose
        // bits would pass this test. Mode 0644 triggers the message, 0600 does not; in both cases
        // the settings are used.
        if (!error && (perms & (P::group_read | P::others_read)) != P::none) {
            eng::log(
                "services: %s holds account keys and others may read it; make it readable "
                "by its owner only",
                path.c_str());
        }
    }
    init(loaded.config);
}

const QBServicesConfig& QBPlatformServices::config() {
    return current();
}

ObserverList<QBVideoRewardObserver>& QBPlatformServices::observers() {
    static ObserverList<QBVideoRewardObserver> list;
    return list;
}

void QBPlatformServices::addVideoRewardObserver(QBVideoRewardObserver* observer) {
    observers().add(observer);
}

void QBPlatformServices::removeVideoRewardObserver(QBVideoRewardObserver* observer) {
    observers().remove(observer);
}

bool QBPlatformServices::onVideoRewardReceived(int id, int amount) {
    if (observers().empty()) {
        return false;
    }
    observers().tell([&](QBVideoRewardObserver& o) { o.videoRewardReceived(id, amount); });
    return true;
}
