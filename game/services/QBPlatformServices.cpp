#include "game/services/QBPlatformServices.h"

#include "engine/base/Log.h"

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

void QBPlatformServices::onVideoRewardReceived(int id, int amount) {
    // Rewards reach the game once its reward observer is registered here.
    eng::log("video reward received: id %d, amount %d", id, amount);
}

void QBPlatformServices::onOfferWallSuccess(int network, double amount) {
    eng::log("offer-wall reward received: network %d, amount %g", network, amount);
}
