#include "game/services/QBPlatformServices.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "game/services/QBVideoRewardObserver.h"

namespace {
QBPlatformServices::Config& current() {
    static QBPlatformServices::Config config;
    return config;
}
}  // namespace

void QBPlatformServices::init(const Config& config) {
    current() = config;
    eng::log("platform services: rewarded video %s",
             config.rewardedVideoAvailable ? "available" : "not available");
}

const QBPlatformServices::Config& QBPlatformServices::config() {
    return current();
}

std::vector<QBVideoRewardObserver*>& QBPlatformServices::observers() {
    static std::vector<QBVideoRewardObserver*> list;
    return list;
}

void QBPlatformServices::addVideoRewardObserver(QBVideoRewardObserver* observer) {
    auto& list = observers();
    if (observer && std::find(list.begin(), list.end(), observer) == list.end()) {
        list.push_back(observer);
    }
}

void QBPlatformServices::removeVideoRewardObserver(QBVideoRewardObserver* observer) {
    std::erase(observers(), observer);
}

void QBPlatformServices::onVideoRewardReceived(int id, int amount) {
    eng::log("video reward received: id %d, amount %d", id, amount);
    const std::vector<QBVideoRewardObserver*> copy = observers();
    for (QBVideoRewardObserver* observer : copy) {
        // One told earlier may have had another unregister.
        const auto& now = observers();
        if (std::find(now.begin(), now.end(), observer) != now.end()) {
            observer->videoRewardReceived(id, amount);
        }
    }
}

void QBPlatformServices::onOfferWallSuccess(int network, double amount) {
    eng::log("offer-wall reward received: network %d, amount %g", network, amount);
}
